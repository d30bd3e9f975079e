/*
 * Builds dungeon floors from seeds and checks that they can be played: enough enemy points, an
 * open way from start to portal, clear ends and a gate that blocks until it opens. Depart sets the
 * dungeon, Rebuild replaces the standing floor, and objects are then found by tag or name. Several
 * tests run a frame before looking, because destroyed objects are gone only after it. The last
 * test checks the selection rule for floor cells by itself.
 */
#include <gtest/gtest.h>

#include "foundation/co.h"
#include "foundation/constants/dungeon_seeds.h"
#include "framework/dungeon/path_finder.h"
#include "runtime/level/door_gates.h"
#include "runtime/level/dungeon_visit.h"
#include "runtime/level/zorvi_every3_selection_rule.h"
#include "runtime/level/zorvi_spawn_point_generator.h"

namespace zorvi {
namespace {

constexpr float HERO_RADIUS = 0.5f;

struct FloorBuilderTest : testing::Test {
    Vec3 Tagged(std::string_view tag) const { return Ref(game.FindWithTag(tag))->transform.Position(); }
    int EnemyPoints() const { return static_cast<int>(game.FindAllWithTag(CO::TAG_SPAWN_POS_ENEMY).size()); }
    bool Leads(Vec3 from, Vec3 to) const {
        // The path finder is made anew on each call, so it sees the floor as it is now, with the
        // gate open or shut.
        return !PathFinder(*builder.CurrentFloor(), HERO_RADIUS).FindPath(from, to, 2).empty();
    }

    bool Rebuild() {
        builder.DestroyDungeon();
        // The old floor must be gone before the new one is built, or its tagged objects would be
        // found as well.
        game.RunFrames();
        return builder.GenerateDungeon(game.Dungeons());
    }

    // Departs to each floor in turn and leaves the game at the last one, which is the floor a
    // following Rebuild builds.
    int LargestCrowd(const DungeonInfo& dungeon, int firstFloor, int lastFloor) {
        int largest = 0;
        for (int floor = firstFloor; floor <= lastFloor; ++floor) {
            game.Depart(dungeon.DungeonType, floor);
            largest = std::max(largest, game.Dungeons().GetLastSelectedDungeonTotalEnemyCount());
        }
        return largest;
    }

    DungeonVisit game;
    // Members are initialised in the order they are declared: the builder needs the game, and the
    // generator needs the builder.
    FloorBuilder& builder = *game.Instantiate("Prefabs/Dungeons/FloorRig").GetInChildren<FloorBuilder>();
    DungeonGenerator& generator = builder.Object().Require<DungeonGenerator>();
};

TEST_F(FloorBuilderTest, EveryKnownGoodSeedPassesAtTheFirstBuildWithRoomForAnyPlacement) {
    int crowd = CO::MIN_ENEMY_SPAWN_POS_COUNT;
    for (const DungeonInfo& dungeon : game.Dungeons().Items)
        crowd = std::max(crowd, LargestCrowd(dungeon, 1, dungeon.MaxLevel));
    game.Depart(DungeonType::Dungeon_001, 1);
    game.Dungeons().CurrentDungeonInfo().DungeonTheme = "Rules";
    for (const uint32_t seed : CO::DUNGEON_SUCCESS_SEED_ARRAY) {
        game.Dungeons().DungeonBuildSeed = seed;
        ASSERT_TRUE(Rebuild());
        // A failed first build would have been retried with another seed, so an equal seed shows
        // that the first one passed.
        ASSERT_EQ(generator.config.seed, seed);
        ASSERT_GE(EnemyPoints(), crowd) << "seed " << seed;
    }
}

TEST_F(FloorBuilderTest, EveryThemeLeavesTheWayOpenAndTheEndsClear) {
    for (const DungeonInfo& dungeon : game.Dungeons().Items) {
        if (dungeon.IsArena()) continue;
        game.Depart(dungeon.DungeonType, 1);
        ASSERT_TRUE(Rebuild());
        SCOPED_TRACE(fmt::format("{}, seed {}", dungeon.DungeonTheme, generator.config.seed));
        const Vec3 start = Tagged(CO::TAG_SPAWN_POS_PLAYER), portal = Tagged(CO::TAG_SPAWN_POS_NEXT_STAGE_POTAL);
        game.RunFrames();
        EXPECT_TRUE(Leads(start, portal));
        for (const auto& [tag, clearance] : {std::pair("SpawnPosEnemy", 12.9f), std::pair("RoomCenterObject", 3.0f)})
            for (const GameObject* object : game.FindAllWithTag(tag))
                for (const Vec3& end : {start, portal})
                    EXPECT_GE(glm::distance(object->transform.Position(), end), clearance) << tag;
        EXPECT_LT(glm::distance(game.Find("PortalMark")->transform.Position(), portal), 0.01f);
    }
}

TEST_F(FloorBuilderTest, EveryStageHoldsItsEnemiesAndItsPortalBehindAGate) {
    for (const DungeonInfo& dungeon : game.Dungeons().Items) {
        SCOPED_TRACE(dungeon.ID);
        // An arena is measured over all its floors, any other dungeon at its last. Both end
        // departed to the last floor, which Rebuild then builds.
        const int crowd = LargestCrowd(dungeon, dungeon.IsArena() ? 1 : dungeon.MaxLevel, dungeon.MaxLevel);
        ASSERT_TRUE(Rebuild());
        const Vec3 start = Tagged(CO::TAG_SPAWN_POS_PLAYER), portal = Ref(game.Find("Portal"))->transform.Position();
        EXPECT_GE(EnemyPoints(), crowd);
        EXPECT_TRUE(Leads(start, Tagged(CO::TAG_SPAWN_POS_ENEMY)));
        // The gate is still shut, so there must be no way to the portal yet.
        EXPECT_FALSE(Leads(start, portal));

        const Ref gate = game.FindComponent<DoorGateManagerBase>();
        gate->MoveDoor(true);
        ASSERT_TRUE(game.RunUntil([&] { return !gate->IsMoving(); }, 5));
        game.RunFrames();
        EXPECT_TRUE(Leads(start, portal));
    }
}

TEST_F(FloorBuilderTest, AnUnknownSeedIsReplacedButARetryIsNotStored) {
    game.Depart(DungeonType::Dungeon_001, 1);
    game.Dungeons().DungeonBuildSeed = 999999;
    ASSERT_TRUE(Rebuild());
    const uint32_t stored = game.Dungeons().DungeonBuildSeed;
    EXPECT_TRUE(DungeonManager::IsCorrectDungeonSeed(stored));
    EXPECT_EQ(generator.config.seed, stored);

    struct CountBuilds : DungeonEventListener {
        void OnPostDungeonBuild(DungeonGenerator&, const GridModel&) override { ++builds; }
        void OnDungeonDestroyed(DungeonGenerator&) override {}
        int builds = 0;
    };
    const auto& counter = generator.Object().Add<CountBuilds>();
    // A floor of a single room does not pass, so every attempt fails and the builder gives up
    // after ten.
    generator.config.minRooms = generator.config.maxRooms = 1;
    EXPECT_FALSE(Rebuild());
    EXPECT_EQ(counter.builds, 10);
    // The seeds tried on the way must not replace the stored one.
    EXPECT_EQ(game.Dungeons().DungeonBuildSeed, stored);
    EXPECT_FALSE(game.FindWithTag(CO::TAG_SPAWN_POS_PLAYER));
}

TEST_F(FloorBuilderTest, WhatStandsJustInsideTheClearanceOfTheHerosStartGoesAndWhatStandsAtItStays) {
    game.Depart(DungeonType::Dungeon_001, 1);
    ASSERT_TRUE(Rebuild());
    // Without a rotation the offsets along the axes keep their exact length, which the equality
    // check on the distance below relies on.
    generator.place->transform.SetLocalRotation(NO_ROTATION);
    generator.Build();
    const Vec3 start = Tagged(CO::TAG_SPAWN_POS_PLAYER);
    const auto enemyClearance = static_cast<float>(
        generator.Object().Require<ZorviSpawnPointGenerator>().DistanceFromSpawnPosForRemoveEnemySpawnPoint);

    const auto place = [&](std::string_view tag, Vec3 offset) {
        GameObject& object = game.Create("Placed");
        object.SetTag(std::string(tag));
        object.transform.SetPosition(start + offset);
        return Ref(&object);
    };
    for (const auto& [tag, clearance] :
         {std::pair(CO::TAG_SPAWN_POS_ENEMY, enemyClearance), std::pair(CO::TAG_ROOM_CENTER_OBJECT, 3.0f)}) {
        SCOPED_TRACE(tag);
        // For the room centre objects the clearance is 3: the one at 3 stays, the one at 2.99
        // goes.
        const Ref at = place(tag, RIGHT * clearance);
        const Ref inside = place(tag, FORWARD * (clearance - 0.01f));
        ASSERT_EQ(glm::distance(at->transform.Position(), start), clearance);
        generator.Build();
        game.RunFrames();
        // Both distances were measured from the old start, so they mean nothing if the new build
        // has moved it.
        ASSERT_EQ(Tagged(CO::TAG_SPAWN_POS_PLAYER), start);
        EXPECT_TRUE(at);
        EXPECT_EQ(at->Tag(), tag);
        EXPECT_FALSE(inside);
    }
}

TEST(Every3, TakesTheCellsOfEveryThirdDiagonalOnBothSidesOfTheOrigin) {
    const ZorviEvery3SelectionRule rule;
    const GridModel model;
    SeededStream random(1);
    // A cell is taken when x + z is a multiple of 3: (1, 2) gives 3 and (-1, -2) gives -3, while
    // (2, 2) gives 4 and (0, -4) gives -4.
    const std::pair<GridPoint, bool> cases[] = {{{0, 0}, true},  {{1, 2}, true},  {{3, 0}, true},   {{-1, -2}, true},
                                                {{1, 0}, false}, {{2, 2}, false}, {{-1, 0}, false}, {{0, -4}, false}};
    for (const auto& [cell, isTaken] : cases)
        EXPECT_EQ(rule.CanSelect({.kind = SocketKind::Floor, .cell = cell}, model, random), isTaken)
            << cell.x << ", " << cell.z;
}

}  // namespace
}  // namespace zorvi
