// Prints foundation/constants/dungeon_seeds.h: the seeds whose floors are valid and play best. Run it after any change
// to the grid builder or to DungeonThemes/Rules.

#include <fmt/format.h>

#include "framework/dungeon/grid_builder.h"
#include "framework/dungeon/placement.h"

namespace {

using namespace framework;

// Inclusive: the search in main tries this seed too.
constexpr uint32_t LAST_SEED = 5951;
constexpr size_t SEED_COUNT = 1204;
/// Both are stricter than the game's own validation, so that its numbers can be tuned without new seeds.
constexpr int MIN_ENEMY_POINTS = 60;
constexpr float SAFE_DISTANCE = 14;
/// Cells from the hero to the portal.
constexpr int IDEAL_WALK = 42;

struct Candidate {
    int flaw;
    uint32_t seed;
    // Compares flaw first and then seed, so equally good candidates are ranked by the lower seed
    // and the output is the same on each run.
    auto operator<=>(const Candidate&) const = default;
};

// Builds the floor that a seed gives and scores it, lower being better. Nothing is returned for a
// floor without two furthest rooms, without a loop, with too few safe enemy points, or with no
// chest or more than four.
std::optional<Candidate> Judge(uint32_t seed, const DungeonTheme& theme) {
    const GridModel model = BuildGrid({.seed = seed});
    const auto ends = model.FindFurthestRooms();
    if (!ends || model.loopCount == 0) return std::nullopt;

    int enemyPoints = 0, chests = 0;
    for (const Placement& placement : PlacePieces(theme, model, StandardSelectorRules(), seed)) {
        // An enemy point counts only when it is far enough from the centres of both end rooms.
        const bool isSafe = std::ranges::all_of(*ends, [&](const GridRect& room) {
            return glm::distance(placement.position, model.RoomCenter(room)) >= SAFE_DISTANCE;
        });
        enemyPoints += placement.piece->tag == "SpawnPosEnemy" && isSafe;
        chests += placement.piece->name == "Chest";
    }
    if (enemyPoints < MIN_ENEMY_POINTS || chests < 1 || chests > 4) return std::nullopt;
    const int walk = model.StepsFrom((*ends)[0].MiddleCell()).At((*ends)[1].MiddleCell());
    // Each loop makes up for two cells of deviation from the ideal walk: 45 cells with 2 loops
    // give |45 - 42| - 4 = -1, which beats a perfect walk of 42 with 1 loop at -2 only if more
    // loops are added.
    return Candidate{std::abs(walk - IDEAL_WALK) - 2 * model.loopCount, seed};
}

// The doubled braces in the template are fmt's escape for single ones; the two {} take the array's
// length and its elements.
void Print(const std::vector<uint32_t>& seeds) {
    fmt::print(R"(#pragma once

#include <array>
#include <cstdint>

namespace zorvi::CO {{

/// The seeds known to build a valid floor, ascending. Written by the dungeon_seeds program.
inline constexpr std::array<uint32_t, {}> DUNGEON_SUCCESS_SEED_ARRAY = {{
    {}}};

}}  // namespace zorvi::CO
)",
               seeds.size(), fmt::join(seeds, ", "));
}

}  // namespace

int main() {
    Resources resources;
    const DungeonTheme& theme = DungeonTheme::Load(resources, "DungeonThemes/Rules");
    std::vector<Candidate> candidates;
    for (uint32_t seed = 0; seed <= LAST_SEED; ++seed)
        if (const auto candidate = Judge(seed, theme)) candidates.push_back(*candidate);
    // Goes to stderr, because stdout carries the generated header.
    fmt::print(stderr, "{} seeds are good; {} are needed\n", candidates.size(), SEED_COUNT);
    if (candidates.size() < SEED_COUNT) return 1;

    // The first sort puts the best candidates in front so that the cut keeps them; the second
    // restores the ascending order that the header promises.
    std::ranges::sort(candidates);
    std::vector<uint32_t> seeds;
    for (size_t index = 0; index < SEED_COUNT; ++index) seeds.push_back(candidates[index].seed);
    std::ranges::sort(seeds);
    Print(seeds);
}
