/*
 * Cuts a clip region twice with the same rounded rectangle, once with an Outline carried over from
 * earlier steps and once without, and demands identical planes. An outline not renewed after its
 * shape or transform changed would show as a difference.
 */
#include "engine/widgets/paint/clip_region.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectSameRegion(const ClipRegion& got, const ClipRegion& wanted, const char* what) {
    EXPECT_EQ(got.bounds, wanted.bounds) << what;
    // Stops here on differing counts, as the loop reads both lists by one index.
    ASSERT_EQ(got.planes.size(), wanted.planes.size()) << what;
    for (size_t index = 0; index < got.planes.size(); ++index) {
        EXPECT_EQ(got.planes[index].normal, wanted.planes[index].normal) << what << ", line " << index;
        EXPECT_EQ(got.planes[index].offset, wanted.planes[index].offset) << what << ", line " << index;
    }
}

TEST(ClipRegion, AKeptOutlineCutsAsAFreshOneWhereverTheShapeMoves) {
    const Affine turned{{0.8f, 0.6f}, {-0.6f, 0.8f}, {300, 400}};
    // The order matters: each step after the first meets the outline left by the one before,
    // including square shapes between rounded ones.
    const struct {
        const char* what;
        Rect rect;
        Vec2 radii;
        Affine toScreen;
    } steps[] = {
        {"a circle", {Vec2(-50), Vec2(50)}, Vec2(50), {{2, 0}, {0, 2}, {200, 300}}},
        {"the same again", {Vec2(-50), Vec2(50)}, Vec2(50), {{2, 0}, {0, 2}, {200, 300}}},
        {"moved", {Vec2(-50), Vec2(50)}, Vec2(50), {{2, 0}, {0, 2}, {210, 300}}},
        {"grown", {Vec2(-60), Vec2(60)}, Vec2(60), {{2, 0}, {0, 2}, {210, 300}}},
        {"less rounded", {Vec2(-60), Vec2(60)}, Vec2(10), {{2, 0}, {0, 2}, {210, 300}}},
        {"turned and square", {Vec2(-60), Vec2(60)}, Vec2(0), turned},
        {"upright and square", {Vec2(-60), Vec2(60)}, Vec2(0), {{2, 0}, {0, 2}, {210, 300}}},
        {"rounded again", {Vec2(-60), Vec2(60)}, Vec2(10), {{2, 0}, {0, 2}, {210, 300}}},
    };
    ClipRegion::Outline outline;
    for (const auto& [what, rect, radii, toScreen] : steps) {
        // A plane is there beforehand, so a kept outline that disturbed earlier cuts would show
        // too.
        ClipRegion kept{{Vec2(0), Vec2(1000)}, {{{1, 0}, 5}}};
        ClipRegion fresh = kept;
        kept.KeepInside(rect, radii, toScreen, outline);
        fresh.KeepInside(rect, radii, toScreen);
        ExpectSameRegion(kept, fresh, what);
    }
}

}  // namespace
}  // namespace engine
