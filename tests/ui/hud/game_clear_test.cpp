/*
 * Shows the clear dialog for several dungeons and checks its message and its way out. The Arena
 * tells the same thing whether or not a next dungeon is named, while Dungeon_001 announces the
 * name it was given.
 */
#include <gmock/gmock.h>

#include "ui/hud/hud_test.h"

namespace playtest {
namespace {

using GameClear = HudTest;

TEST_F(GameClear, TellsWhatTheClearHasOpened) {
    const struct {
        DungeonType dungeon;
        const char *next, *told;
    } cases[] = {
        {DungeonType::Dungeon_001, "The Deep", "The Deep"},
        {DungeonType::Dungeon_014, "", "The fourteen shards are one again"},
        {DungeonType::Arena, "The Deep", "No challenger is left standing"},
        {DungeonType::Arena, "", "No challenger is left standing"},
    };
    Enter();
    for (const auto [dungeon, next, told] : cases) {
        Hero().DungeonManager.SetDepartureInfo(dungeon, 1);
        // The callback holds a reference to this counter, so the dialog must be left within the
        // same round. Exactly one call is expected per tap.
        int departures = 0;
        Level().View().ShowGameClear([&departures] { ++departures; }, next);
        player.Until("ButtonBackToTop");
        EXPECT_THAT(player.Read("DialogGameClear"), testing::HasSubstr(told));
        player.Tap("ButtonBackToTop");
        EXPECT_EQ(departures, 1);
    }
}

}  // namespace
}  // namespace playtest
