/*
 * Checks that a melee enemy finds its way round obstacles to a hero who does not move. Chase
 * enters a dungeon and switches all enemies off; each trial then draws two places with something
 * between them, puts enemy and hero there and waits for a strike. The path finder that picks the
 * places uses the same radius as the enemy's motor, so a pair counts only if a body of that girth
 * can pass.
 */
#include <gtest/gtest.h>

#include "foundation/constants/dungeons.h"
#include "framework/dungeon/path_finder.h"
#include "runtime/level/dungeon_visit.h"

namespace zorvi {
namespace {

/// One enemy at a time against a hero who stands still on a real floor.
struct Chase : DungeonVisit {
    explicit Chase(DungeonType dungeon) {
        Depart(dungeon, 1);
        Enter();
        Body().Health().immuneToDamage = true;
        Find("ProximityManager")->SetActive(false);
        for (const ZorviCharacter* enemy : Enemies()) enemy->Object().SetActive(false);
    }

    /// Places both and hurts the enemy, which then has `seconds` to begin an attack.
    bool EndsInAttack(const ZorviCharacter& enemy, Vec3 enemyPlace, Vec3 heroPlace, float seconds) {
        // The enemy is off while both are moved, so it cannot react to a half-arranged scene.
        enemy.Object().SetActive(false);
        Body().GetTransform().SetPosition(heroPlace);
        enemy.GetTransform().SetPosition(enemyPlace);
        RunSeconds(0.5f);
        enemy.Object().SetActive(true);
        RunFrames(2);
        // Raises the hit event directly, which alerts the enemy without costing it health.
        enemy.Health().onHit();
        return RunUntil([&] { return enemy.HandleWeapon().IsStriking(); }, seconds);
    }

    ZorviCharacter& MeleeEnemy() const {
        for (ZorviCharacter* enemy : Enemies())
            if (enemy->EnemyCharacter->EnemyWeaponInfoManager.GetMostLongDistanceAttackToPlayer() < 3) return *enemy;
        throw std::runtime_error("the floor has no melee enemy");
    }

    /// Two places that something stands between, and that are a short walk apart.
    std::pair<Vec3, Vec3> DrawPlaces(const PathFinder& paths) {
        const std::vector<GameObject*> points = FindAllWithTag(CO::TAG_SPAWN_POS_ENEMY);
        const auto near = [&](Vec3 place) { return place + Vec3(dice.Range(-9.0f, 9.0f), 0, dice.Range(-9.0f, 9.0f)); };
        // Draws until a pair fits, with no limit on the tries.
        for (;;) {
            // The second place is drawn around the first, up to 9 units away along each axis.
            const Vec3 from = near(dice.Pick(points)->transform.Position()), to = near(from);
            if (!paths.IsWalkable(from) || !paths.IsWalkable(to) || paths.IsClearBetween(from, to)) continue;
            float walk = 0;
            for (Vec3 last = from; const Vec3& corner : paths.FindPath(from, to))
                walk += glm::distance(std::exchange(last, corner), corner);
            if (walk > 5 && walk < 13) return {from, to};
        }
    }

    // A fixed seed, so a failing trial can be repeated.
    Random dice{1};
};

TEST(Chase, AnEnemyGetsRoundWallsAndPropsWhateverItsGirth) {
    for (const auto& [dungeon, radius] : {std::pair(DungeonType::Dungeon_001, 0.55f),
                                          {DungeonType::Dungeon_003, 0.9f},
                                          {DungeonType::Dungeon_007, 0.55f},
                                          {DungeonType::Dungeon_010, 0.9f}}) {
        Chase game(dungeon);
        const ZorviCharacter& enemy = game.MeleeEnemy();
        enemy.Motor().radius = radius;
        const PathFinder paths(*game.Level().CurrentFloor(), radius);
        for (int trial = 0; trial < 150; ++trial) {
            const auto [from, to] = game.DrawPlaces(paths);
            EXPECT_TRUE(game.EndsInAttack(enemy, from, to, 8)) << "radius " << radius << ", trial " << trial;
        }
    }
}

}  // namespace
}  // namespace zorvi
