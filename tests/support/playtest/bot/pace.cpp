/*
 * Turns the tallies of a campaign into a readable report and into a list of the places where its
 * pace leaves the allowed bounds. An empty list means that every check passed.
 */
#include "support/playtest/bot/pace.h"

namespace playtest {
namespace {

// Both ends are allowed values. The text follows the measured number in the message, as in
// "dungeon 3: 200.0 seconds a floor, not 60 to 180".
struct Bounds {
    const char* what;
    float least, most;
};

constexpr Bounds FLOOR_SECONDS{"seconds a floor", 60, 180};
constexpr Bounds HITS{"hits an enemy", 3, 8};
constexpr Bounds BOSS_SECONDS{"seconds for the boss", 30, 120};
constexpr Bounds FINAL_LEVEL{"levels at the end", 240, 320};

// Divides as floats: 7 hits over 2 kills make 3.5.
float Mean(float total, int count) {
    return total / static_cast<float>(count);
}

}  // namespace

// Damage is kept in full health bars, so 1.5 bars over 3 floors print as 50%. The boss's figures
// belong to a single fight and are not averaged.
std::string DungeonRecord::Describe() const {
    return fmt::format(
        "dungeon {} cleared level {} deaths {} minutes {:.0f}\n"
        "  a floor: {:.0f} s, {:.1f} hits an enemy, {:.0f}% HP lost, {:.1f} potions; the boss: {:.0f} s, {:.0f}% HP "
        "lost; "
        "set out with {} gold, {} gems\n",
        number, level, deaths, seconds / 60, Mean(floors.seconds, floorCount), Mean(floors.hits, floors.kills),
        Mean(100 * floors.damageTaken, floorCount), Mean(floors.drinks, floorCount), boss.bossSeconds,
        100 * boss.damageTaken, gold, gems);
}

std::vector<std::string> PaceFaults(const std::vector<DungeonRecord>& campaign) {
    std::vector<std::string> faults;
    const auto check = [&](const DungeonRecord& record, const Bounds& bounds, float value) {
        if (value < bounds.least || value > bounds.most)
            faults.push_back(fmt::format("dungeon {}: {:.1f} {}, not {} to {}", record.number, value, bounds.what,
                                         bounds.least, bounds.most));
    };
    for (const DungeonRecord& record : campaign) {
        check(record, FLOOR_SECONDS, Mean(record.floors.seconds, record.floorCount));
        check(record, HITS, Mean(record.floors.hits, record.floors.kills));
        check(record, BOSS_SECONDS, record.boss.bossSeconds);
    }
    // The level is judged once, on the last dungeon. This needs a campaign with at least one
    // record.
    check(campaign.back(), FINAL_LEVEL, campaign.back().level);
    return faults;
}

}  // namespace playtest
