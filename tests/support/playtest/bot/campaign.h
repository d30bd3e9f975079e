#pragma once

#include <ostream>

#include "support/playtest/bot/menus.h"
#include "support/playtest/bot/pace.h"

namespace playtest {

/// Plays a new character from the title through every dungeon on Normal, and some floors of the arena.
class Campaign {
public:
    Campaign(Session& session, const Build& build, std::ostream& output)
        : session(session), output(output), menus(session, build), random(session.options.seed) {}

    /// Throws a Failure when it is stuck, meets a wall, or at the end when the pace was not kept.
    void Play();

private:
    void MakeCharacter();
    DungeonRecord Clear(const DungeonInfo& dungeon, int number);
    void VisitArena();

    /// From the town's square back to it.
    void RunErrands();
    /// Both count the buttons of the departure dialog from 0.
    void Depart(int card, int start);
    /// Floor after floor, until the clear, a death or the last potion sends the hero home.
    void Delve(const DungeonInfo& dungeon, DungeonRecord& record);
    Tally PlayFloor();
    bool ShouldRestock(const DungeonInfo& dungeon) const;
    void Retreat();

    Session& session;
    std::ostream& output;
    Menus menus;
    Random random;
};

}  // namespace playtest
