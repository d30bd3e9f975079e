#include "engine/widgets/label_room.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A screen of 1080 by 1920 with a band of readings across its top, a map below that on the right and a big button in
// the bottom right corner. The labels are 200 by 60.
LabelRoom Hud() {
    LabelRoom room;
    room.Reset({{0, 0}, {1080, 1920}});
    room.SetAside({{0, 1700}, {1080, 1920}});
    room.SetAside({{780, 1400}, {1060, 1700}});
    room.SetAside({{780, 0}, {1080, 300}});
    return room;
}

Rect LabelAt(Vec2 corner) {
    return {corner, corner + Vec2(200, 60)};
}

TEST(LabelRoom, ALabelMovesTheLeastThatBringsItInsideAndOffTheHud) {
    const struct {
        Vec2 corner, shift;
        const char* where;
    } cases[] = {
        {{400, 800}, {0, 0}, "in the open it stays put"},
        {{580, 0}, {0, 0}, "touching the bottom edge and the button is not overlapping them"},
        {{-50, 800}, {50, 0}, "past the left edge, it comes just inside"},
        {{950, 800}, {-70, 0}, "past the right edge too"},
        {{400, -25}, {0, 25}, "and past the bottom"},
        {{300, 1680}, {0, -40}, "under the band of readings it drops below it"},
        {{800, 1370}, {0, -30}, "just under the map it drops below the map"},
        {{600, 1500}, {-20, 0}, "a little over the map's left side it steps aside"},
        {{850, 250}, {0, 50}, "over the button it rises above it"},
        // Past the right edge, under the band and in the map's corner: to the left of the map it would move 320 across
        // and 10 down, below the map 20 across and 310 down.
        {{900, 1650}, {-20, -310}, "in a corner it takes the shorter way out"},
    };
    for (const auto& [corner, shift, where] : cases) {
        const Rect label = LabelAt(corner);
        EXPECT_EQ(Hud().Shift(label, label.Center()), shift) << where;
    }
}

TEST(LabelRoom, ALabelFollowsWhatItNamesOutOfTheRoomUnlessItStaysInView) {
    const struct {
        Vec2 corner, anchor, following, staying;
        const char* where;
    } cases[] = {
        {{-150, 800}, {-50, 830}, {100, 0}, {150, 0}, "its left side stays on what it names"},
        {{-300, 800}, {-200, 830}, {100, 0}, {300, 0}, "further out, it goes on following"},
        {{1000, 300}, {1100, 330}, {-100, 0}, {-120, 0}, "out to the right, above the button"},
        // The band reaches the top of the room: a label that follows stays above it, where it is not seen, and one
        // that stays in view goes below it.
        {{400, 1950}, {500, 1980}, {0, -30}, {0, -310}, "out of the top"},
    };
    for (const auto& [corner, anchor, following, staying, where] : cases) {
        EXPECT_EQ(Hud().Shift(LabelAt(corner), anchor), following) << where;
        EXPECT_EQ(Hud().Shift(LabelAt(corner), std::nullopt), staying) << where << ", staying in view";
    }
}

TEST(LabelRoom, ALabelWiderThanTheRoomIsCentredInIt) {
    LabelRoom room;
    room.Reset({{0, 0}, {1080, 1920}});
    EXPECT_EQ(room.Shift({{-100, 800}, {1100, 860}}, Vec2(500, 830)), Vec2(40, 0));
}

TEST(LabelRoom, WithNoFreeSpotALabelIsOnlyKeptInside) {
    LabelRoom room;
    room.Reset({{0, 0}, {1080, 1920}});
    room.SetAside({{0, 0}, {1080, 1920}});
    EXPECT_EQ(room.Shift(LabelAt({-50, 800}), Vec2(50, 830)), Vec2(50, 0));
}

}  // namespace
}  // namespace engine
