/*
 * Times the building of five floors for each dungeon that is not an arena, and reports the median
 * and the worst. One builder in one running game makes them all, so each floor is destroyed before
 * the next is begun.
 */
#include "app/components.h"
#include "bench.h"
#include "runtime/level/floor_builder.h"
#include "support/started_game.h"

namespace {

using namespace zorvi;

constexpr int FLOORS_OF_EACH_DUNGEON = 5;

// A floor with its minimap, over every theme. The first of a theme also reads its models.
void MeasureFloorBuild(bench::Figures& figures) {
    support::StartedGame game({.registerComponents = RegisterGameComponents});
    DungeonManager& dungeons = game.Hero().DungeonManager;
    FloorBuilder& builder = *game.Instantiate("Prefabs/Dungeons/FloorRig").GetInChildren<FloorBuilder>();
    std::vector<double> samples;
    for (const DungeonInfo& dungeon : dungeons.Items) {
        // For an arena the condition fails at once, so it adds no sample.
        for (int floor = 1; floor <= FLOORS_OF_EACH_DUNGEON && !dungeon.IsArena(); ++floor) {
            // Has to precede the build, which is handed only the manager and no floor number.
            dungeons.SetDepartureInfo(dungeon.DungeonType, floor);
            samples.push_back(bench::Milliseconds([&] { builder.GenerateDungeon(dungeons); }));
            builder.DestroyDungeon();
            game.RunFrames();
        }
    }
    figures["floor_build_ms"] = bench::Percentile(samples, 50);
    figures["floor_build_worst_ms"] = std::ranges::max(samples);
}

const bench::Measurement FLOOR_BUILD("floor_build", MeasureFloorBuild);

}  // namespace
