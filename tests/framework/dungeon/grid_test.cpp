/*
 * Checks floor plans in two ways: rules that must hold for any seed run over plans from BuildGrid,
 * and exact cells and rooms are compared on small maps that Drawn reads from text. Walls and
 * sockets are worked out from the finished model, so a change to the generator can also fail the
 * tests on them.
 */
#include <gtest/gtest.h>

#include "framework/dungeon/grid_builder.h"
#include "framework/dungeon/sockets.h"
#include "framework/dungeon/stage_map.h"
#include "framework/dungeon/wall_blocks.h"

namespace framework {
namespace {

constexpr uint32_t SEEDS = 200;

// Cells are 3 units wide, cell 0, 0 is the middle of an odd-sized map, and z grows towards the
// first row. With five columns and three rows the top left cell is -2, 1, and its centre lies at
// -4.5, 0, 4.5.
GridModel Drawn(std::string rows) {
    return ReadStageMap(ParseXml("<Map>" + rows + "</Map>", "map"), 3);
}

// Saves hold seeds, so a change here changes floors that players are in the middle of.
TEST(Grid, ASeedAlwaysGivesTheSamePlan) {
    const GridModel model = BuildGrid({.seed = 3});
    std::string rows;
    const GridRect bounds = model.cells.Bounds();
    // The upper bound is exclusive, so the top row is max.z - 1. Only the top five rows are
    // compared.
    for (int z = bounds.max.z - 1; z >= bounds.max.z - 5; --z, rows += '\n')
        for (int x = bounds.min.x; x < bounds.max.x; ++x) rows += "~.,"[static_cast<int>(model.cells.At({x, z}))];
    EXPECT_EQ(rows,
              "~~~~~~~~~~~~~...~~......\n"
              "~~~~~~~~~~~~~...,,......\n"
              "~~~~~~~~~~~~~...,,......\n"
              "~~~~~~~~~~~~~...~~......\n"
              "~~~~~~~~~~~~~...~~~~,~~~\n");
}

TEST(Grid, EveryCellCanBeReachedAndEveryEdgeIsWalled) {
    for (uint32_t seed = 0; seed < SEEDS; ++seed) {
        const GridModel model = BuildGrid({.seed = seed});
        const GridMap<int> steps = model.StepsFrom(model.rooms[0].MiddleCell());
        const std::vector<GridRect> walls = FindWallBlocks(model);
        const auto isWall = [&](GridPoint cell) {
            return std::ranges::any_of(walls, [&](const GridRect& wall) { return wall.Contains(cell); });
        };
        model.cells.Bounds().ForEach([&](GridPoint cell) {
            if (!model.IsFloor(cell)) return;
            ASSERT_NE(steps.At(cell), GridModel::UNREACHABLE) << "seed " << seed;
            // Exactly one of the two must hold for each neighbour, which catches gaps in the walls
            // as well as walls that cover floor.
            for (const GridPoint step : GRID_DIRECTIONS)
                ASSERT_NE(isWall(cell + step), model.IsFloor(cell + step)) << "seed " << seed;
        });
    }
}

TEST(Grid, NoFloorLiesBehindATallWall) {
    for (uint32_t seed = 0; seed < SEEDS; ++seed) {
        const GridModel model = BuildGrid({.seed = seed});
        for (const Socket& wall : FindSockets(model)) {
            if (wall.kind != SocketKind::TallWall) continue;
            for (const float along : {-1.4f, 0.0f, 1.4f})
                for (const float behind : {0.5f, 2.0f, 4.0f}) {
                    // The way behind is one fixed world direction, whatever the wall's heading, so
                    // walls of different headings are sampled along the same slant.
                    const Vec3 hidden =
                        wall.position + Turn(wall.heading) * RIGHT * along + Turn(-45) * FORWARD * behind;
                    ASSERT_FALSE(model.IsFloor(model.WorldToGrid(hidden))) << "seed " << seed;
                }
        }
    }
}

TEST(Grid, TheFurthestRoomsAreFurthestByWalking) {
    // The two rooms on the left lie 2 cells apart but 10 steps by foot: 4 right, 2 down, 4 left.
    // The diagonal pairs are at most 6 steps apart, so measuring straight lines would pick the
    // wrong pair.
    GridModel model = Drawn(".,,,.\n~~~~,\n.,,,.");
    const auto room = [](int x, int z) { return GridRect{{x, z}, {x + 1, z + 1}}; };
    model.rooms = {room(2, 1), room(-2, 1), room(2, -1), room(-2, -1)};
    const auto furthest = model.FindFurthestRooms();
    ASSERT_TRUE(furthest);
    EXPECT_EQ(model.RoomCenter((*furthest)[0]), Vec3(-4.5f, 0, 4.5f));
    EXPECT_EQ(model.RoomCenter((*furthest)[1]), Vec3(-4.5f, 0, -1.5f));

    // A single room has no partner, so the result must be empty.
    model.rooms.resize(1);
    EXPECT_FALSE(model.FindFurthestRooms());
}

TEST(Grid, AStageMapGivesCellsAndMarks) {
    const GridModel model = Drawn("a,~\n~G~\n~,~\n.P.");
    EXPECT_EQ(model.marks.size(), 3u);
    // The mark a leaves its cell void although a corridor lies beside it, while G and P stand on
    // floor of the kind next to them.
    EXPECT_EQ(model.cells.At({-1, 1}), CellKind::Void);
    EXPECT_EQ(model.cells.At({0, 0}), CellKind::Corridor);
    EXPECT_EQ(model.cells.At({0, -2}), CellKind::Room);
    // In turn: no rows, rows of unequal length, and an unknown sign.
    for (const char* faulty : {"", "..\n...", ".#."}) EXPECT_THROW(Drawn(faulty), ResourceError) << faulty;
}

}  // namespace
}  // namespace framework
