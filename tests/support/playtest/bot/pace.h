#pragma once

#include <string>
#include <vector>

#include "support/playtest/bot/floor_run.h"

namespace playtest {

/// How one dungeon went, from the first departure to its clear.
struct DungeonRecord {
    /// From 1.
    int number = 0;
    int level = 0, deaths = 0;
    /// What the hero last set out with.
    int gold = 0, gems = 0;
    /// All the time spent, in the town too.
    float seconds = 0;
    /// Of the ordinary floors that were finished, and how many they were.
    Tally floors;
    int floorCount = 0;
    /// Of the fight that was won.
    Tally boss;

    /// "dungeon 3 cleared level 61 deaths 0 minutes 41", then the means behind it.
    std::string Describe() const;
};

/// Each way in which a campaign misses the pace that docs/balance.md promises.
std::vector<std::string> PaceFaults(const std::vector<DungeonRecord>& campaign);

}  // namespace playtest
