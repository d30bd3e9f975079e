/*
 * Tests found paths by walking them: a path counts as good if a body that slides along the physics
 * obstacles really ends near the goal. The fixture registers the dungeon components and a theme
 * with pillars before a test builds its template. Each test then runs frames before it asks for
 * the floor and its paths.
 */
#include "framework/dungeon/path_finder.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "framework/dungeon/components.h"
#include "framework/dungeon/dungeon_generator.h"
#include "support/test_world.h"

namespace framework {
namespace {

constexpr float RADIUS = 0.5f;

struct PathFinderTest : testing::Test {
    PathFinderTest() {
        RegisterDungeonComponents(world.components);
        world.resources.AddText("Pillars.xml", R"(
            <Theme><Piece name="Pillar" socket="RoomCenter Nook" solid="0.9"><Variant/></Piece></Theme>)");
    }

    /// Where a body ends that steers straight at each corner in turn.
    Vec3 Walk(Vec3 position, const std::vector<Vec3>& path) {
        // Each move starts from where the last one really ended, so a blocked corner shows up as a
        // wrong end position. An empty path returns the start unchanged.
        const LayerMask obstacles = world.layers.Mask("Obstacles");
        for (const Vec3& corner : path)
            position += world.Get<Physics>().MoveAndSlide(position, RADIUS, corner - position, obstacles).moved;
        return position;
    }

    support::TestWorld world;
};

TEST_F(PathFinderTest, ABodyCanWalkTheWayAcrossATurnedFloor) {
    auto& generator = world.Build(R"(<Template rotation="0 45 0"><DungeonGenerator theme="Pillars"/></Template>)")
                          .Require<DungeonGenerator>();
    // The generator's own seed is the loop counter, so each Build makes the next of ten plans. The
    // floor is fetched again after each one.
    for (generator.config.seed = 0; generator.config.seed < 10; ++generator.config.seed) {
        generator.Build();
        world.RunFrames();
        const DungeonFloor& floor = *generator.Floor();
        const auto rooms = *floor.Model().FindFurthestRooms();
        const auto beside = [&](const GridRect& room) {
            // The room centre is in the floor's own space, and the floor is turned by 45 degrees,
            // so the point must go through its transform. The 2 units to the side keep it off the
            // pillar in the room's centre.
            return floor.GetTransform().ToWorld(floor.Model().RoomCenter(room) + RIGHT * 2.0f);
        };
        const Vec3 from = beside(rooms[0]), to = beside(rooms[1]);
        EXPECT_LE(glm::distance(Walk(from, PathFinder(floor, RADIUS).FindPath(from, to, 1)), to), 1.05f);
    }
}

TEST_F(PathFinderTest, AStageIsClosedUntilItsObstacleGoes) {
    GameObject& stage = world.Build(R"(
        <Template>
          <DungeonStage theme="Pillars">
            <Map>
              ~,,
              ~G~
              .,.
            </Map>
            <Piece name="Plug" mark="G" solid="1.4"><Variant/></Piece>
          </DungeonStage>
        </Template>)");
    world.RunFrames();
    const PathFinder paths(stage.Require<DungeonFloor>(), RADIUS);
    // Start and goal lie in the bottom middle and top right cells. The cell marked G is the only
    // link between these rows, so the plug there closes the stage.
    const Vec3 from{1.5f, 0, -1.5f}, to{4.5f, 0, 4.5f};
    EXPECT_TRUE(paths.FindPath(from, to).empty());
    EXPECT_FALSE(paths.IsWalkable({-1.5f, 0, 4.5f}));

    world.Find("Plug")->SetActive(false);
    // The same finder is asked again without a new frame, so it must see the obstacles as they are
    // at the call. An empty path would leave the body about 6.7 units away and fail.
    EXPECT_LE(glm::distance(Walk(from, paths.FindPath(from, to)), to), 1.5f);
}

TEST_F(PathFinderTest, AWayLeadsOutOfTheCornerBehindAPost) {
    GameObject& stage = world.Build(R"(
        <Template>
          <DungeonStage theme="Pillars">
            <Map>
              ,,,
              ,,,
              B,,
            </Map>
            <Piece name="Post" mark="B" solid=".5"><Variant/></Piece>
          </DungeonStage>
        </Template>)");
    world.RunFrames();
    // The start is 0.5 from both outer edges of the corner cell, which leaves a body of radius
    // 0.45 just 0.05 to spare.
    EXPECT_FALSE(PathFinder(stage.Require<DungeonFloor>(), 0.45f).FindPath({-2.5f, 0, -2.5f}, {4.5f, 0, 4.5f}).empty());
}

}  // namespace
}  // namespace framework
