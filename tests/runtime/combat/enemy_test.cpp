/*
 * Plays fights between the hero and enemies built from small test rows, and checks how they see,
 * move, aim, hit and choose weapons. A subscription stores the time of each hit on the hero, and
 * the helpers run the simulation until a wind-up or a new hit appears. Tests usually wait for such
 * a moment first and then measure fixed times from it, so the order of these waits matters. The
 * last test needs no stage and feeds scripted rolls to the weapon choice alone.
 */
#include <deque>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "framework/ai/brain.h"
#include "framework/camera/follow_camera.h"
#include "framework/weapons/projectile.h"
#include "runtime/character/abilities/movement_abilities.h"
#include "runtime/character/ai/zorvi_ai_action_random_select_weapon.h"
#include "runtime/combat/zorvi_proximity_manager.h"
#include "support/combat_stage.h"
#include "support/scripted_random.h"

namespace support {
namespace {

const TestEnemy BRAWLER{.weapons = {TestEnemy::SWIPE}};

struct Enemy : testing::Test, CombatStage {
    Enemy() {
        events.Subscribe<DamageTaken>(*hero, [this](const DamageTaken& hit) {
            // Hits on other characters are left out by comparing the address of the health
            // component.
            if (&hit.health == &hero->Health()) hitTimes.push_back(time.now);
        });
    }

    void MakeHeroLast() {
        hero->StatusManager().SetAddition(StatusType::MaxHP, 1'000'000);
        hero->StatusManager().FullRecovery();
    }

    // IsStriking is already true during the wind-up, before any damage, which lets a test step in
    // ahead of the hit.
    bool RunUntilWindUp(const ZorviCharacter& enemy) {
        return RunUntil([&] { return enemy.HandleWeapon().IsStriking(); });
    }

    bool RunUntilHit(float seconds = 10) {
        // The count is captured when the call is made, so only a hit that comes later ends the
        // wait.
        return RunUntil([&, before = hitTimes.size()] { return hitTimes.size() > before; }, seconds);
    }

    static std::string_view StateOf(const ZorviCharacter& enemy) {
        return enemy.Object().GetInChildren<Brain>()->StateName();
    }

    std::vector<double> hitTimes;
};

TEST_F(Enemy, KillsAHeroWhoStandsStillAndThenLosesInterest) {
    ZorviCharacter& enemy = Spawn({.weapons = {TestEnemy::SWIPE}, .atk = 30}, {7, 0, 0});
    EXPECT_TRUE(RunUntil([&] { return hero->IsDead(); }, 60));
    ASSERT_GT(hitTimes.size(), 2u);
    // The sum is 2.35, so the gap between the first two hits may lie between 2.2 and 2.5 seconds.
    EXPECT_NEAR(hitTimes[1] - hitTimes[0], 0.6 + 1.6 + 0.15, 0.15);
    // Time for an enemy that kept attacking the body to cause a second death.
    RunSeconds(5);
    EXPECT_EQ(heroDeaths, 1);
    EXPECT_EQ(StateOf(enemy), "Idle");
}

TEST_F(Enemy, EveryShippedWeaponReachesFromWhereItsRowAttacks) {
    MakeHeroLast();
    std::set<std::string> tried;
    for (const auto& record : Game().EnemyCharacterManagerMaster().Items)
        for (const EnemyWeaponInfo& row : record->EnemyWeaponInfoManager.Items) {
            // Rows that share a weapon template are tried once, with the numbers of the first row
            // that names it.
            if (!tried.insert(row.TemplateName).second) continue;
            // Builds a weapon cell from the shipped row's delays, duration and distance. The
            // distance is used twice through the repeated {4}, and the use chance is 100.
            const std::string cell = fmt::format("{0},100,100,None,{1},2,{2},{3},{4},{4},None,0,0", row.TemplateName,
                                                 row.WeaponDelayBeforeUse, row.WeaponDamageInitialDelay,
                                                 row.WeaponDamageActiveDuration, row.DistanceAttackToPlayer);
            ZorviCharacter& enemy = Spawn({.weapons = {cell}}, PositionOf(*hero) + Vec3(6, 0, 6));
            ASSERT_TRUE(RunUntilWindUp(enemy)) << cell;
            const double windUpStart = time.now;
            EXPECT_TRUE(RunUntilHit(2.6f)) << cell;
            // The hit may not come before the wind-up is over; one frame of tolerance covers the
            // step in which the wait noticed the start.
            EXPECT_GE(time.now - windUpStart, row.WeaponDelayBeforeUse - FRAME) << cell;
            enemy.Object().Destroy();
            // A projectile can outlive its shooter, so this keeps a late one from counting as a
            // hit by the next weapon.
            RunSeconds(3);
        }
}

TEST_F(Enemy, AWindUpStaysPutSoADashEscapesIt) {
    ZorviCharacter& enemy = Spawn(BRAWLER, {0, 0, 4});
    ASSERT_TRUE(RunUntilWindUp(enemy));
    RunSeconds(0.3f);
    const Vec3 rootedAt = PositionOf(enemy);
    input.SetKey(Key::A, true);
    // Lets the game see the held key before the dash starts.
    RunFrames();
    hero->Object().Require<ZorviCharacterDash3D>().DashStart();
    // About 1.1 seconds after the wind-up was noticed the enemy must still stand exactly where it
    // was. At about 1.5 seconds it must have moved again.
    RunSeconds(0.8f);
    EXPECT_TRUE(hitTimes.empty());
    EXPECT_EQ(PositionOf(enemy), rootedAt);
    RunSeconds(0.4f);
    EXPECT_NE(PositionOf(enemy), rootedAt);
}

TEST_F(Enemy, DoesNotSeeThroughAWallButComesRoundItWhenHurt) {
    Wall({0, 0, 3}, {9, 1});
    ZorviCharacter& enemy = Spawn(BRAWLER, {0, 0, 6});
    // The wall at z 3 stands in front of the enemy at z 6, so it has to remain idle. The strike
    // for 1 damage then alerts it without a line of sight.
    RunSeconds(1.4f);
    EXPECT_EQ(StateOf(enemy), "Idle");
    Strike(*hero, enemy, 1);
    EXPECT_TRUE(RunUntilHit(8));
}

TEST_F(Enemy, AnArcherComesOntoTheScreenBeforeItShoots) {
    GameObject& eye = Build(R"(<Template rotation="50 0 0"><Camera/><FollowCamera/></Template>)");
    eye.Require<FollowCamera>().Follow(hero->Object());
    // Each archer starts 9 away. It must come far enough to be inside the width of the screen, but
    // stay more than 4 away at the sides and more than 7 straight ahead.
    for (const auto& [side, leastRange] : {std::pair(RIGHT, 4.0f), {-RIGHT, 4.0f}, {FORWARD, 7.0f}}) {
        ZorviCharacter& archer = Spawn({.role = "Archer", .weapons = {TestEnemy::ARROW}}, side * 9.0f);
        ASSERT_TRUE(RunUntilWindUp(archer));
        const float x = eye.Require<Camera>().WorldToScreen(PositionOf(archer)).x;
        EXPECT_TRUE(x > 0 && x < screenSize.x) << x;
        EXPECT_GT(glm::length(PositionOf(archer)), leastRange);
        // Removed so that it cannot disturb the next archer's approach.
        archer.Object().Destroy();
    }
}

TEST_F(Enemy, APackFromOneSideSurroundsTheHeroWithoutCarryingItOff) {
    MakeHeroLast();
    // No hit can hurt the hero, so any movement of his comes from the crowd pressing on him.
    hero->Health().immuneToDamage = true;
    std::vector<ZorviCharacter*> pack;
    for (int index = 0; index < 10; ++index) pack.push_back(&Spawn(BRAWLER, {0, 0, 6}));
    RunSeconds(15);

    EXPECT_LT(glm::length(PositionOf(*hero)), 0.5f);
    // All ten start on one point at z 6, so an enemy with a negative z has walked round to the far
    // side.
    EXPECT_GE(std::ranges::count_if(pack, [](auto* enemy) { return PositionOf(*enemy).z < 0; }), 2);
    for (const ZorviCharacter* first : pack)
        for (const ZorviCharacter* second : pack)
            EXPECT_TRUE(first == second || glm::distance(PositionOf(*first), PositionOf(*second)) > 0.85f);
}

TEST_F(Enemy, AFanLeavesEvenlySpreadAndOutlivesItsShooter) {
    ZorviCharacter& enemy = Spawn({.weapons = {"ArrowFan,100,100,None,0.5,2,0,0,7,8,None,0,0"}}, {0, 0, -7});
    // Stops as soon as an arrow exists, so the headings are read at launch and before any arrow
    // can be gone.
    ASSERT_TRUE(RunUntil([&] { return FindComponent<Projectile>(); }));
    std::vector<long> headings;
    for (const GameObject* root : Roots())
        if (auto* arrow = root->Get<Projectile>()) headings.push_back(std::lround(Heading(arrow->direction)));
    EXPECT_EQ(headings, (std::vector<long>{-20, 0, 20}));

    enemy.Object().Destroy();
    EXPECT_TRUE(RunUntilHit(1));
}

TEST_F(Enemy, KilledOrDestroyedInMidSwingItHurtsNobody) {
    for (const bool isKilled : {true, false}) {
        ZorviCharacter& enemy = Spawn(BRAWLER, {0, 0, 1.5f});
        ASSERT_TRUE(RunUntilWindUp(enemy));
        // The swing is already under way, so its damage has to be called off and not merely
        // prevented from starting.
        RunSeconds(0.62f);
        isKilled ? Strike(*hero, enemy, 999) : enemy.Object().Destroy();
        RunSeconds(2);
        // The list is never cleared, so after the second pass this covers both the killed and the
        // destroyed enemy.
        EXPECT_TRUE(hitTimes.empty());
    }
}

TEST_F(Enemy, ABossChangesWeaponAndTurnsBerserkAtThirtyPercent) {
    MakeHeroLast();
    ZorviCharacter& boss = Spawn({.role = "Boss",
                                  .weapons = {"BossSwipe,50,150,None,0.7,1,0.1,0.2,3,4,None,0,0",
                                              "BossSlam,50,100,None,1,1,0.1,0.2,3,4,None,0,0"},
                                  .hp = 101},
                                 {0, 0, 8});
    std::map<std::string, float> damages;
    // Ends when both weapons have hit, when 10 seconds pass without a hit, or after 60 seconds in
    // all. Reading the weapon right after a hit ties the damage to the weapon that dealt it.
    while (damages.size() < 2 && RunUntilHit() && time.now < 60) {
        const Weapon& weapon = *boss.HandleWeapon().CurrentWeapon();
        damages[weapon.weaponID] = weapon.Object().GetInChildren<HitVolume>()->maxDamage;
    }
    EXPECT_EQ(damages, (std::map<std::string, float>{{"BossSlam", 11}, {"BossSwipe", 16}}));

    // Thirty percent of 101 is 30.3. After 70 damage 31 HP are left, just above it, and one more
    // point brings the boss to 30.
    Strike(*hero, boss, 70);
    RunFrames(2);
    EXPECT_FALSE(boss.StatusManager().IsBerserkerMode);
    Strike(*hero, boss, 1);
    RunFrames(2);
    EXPECT_TRUE(boss.StatusManager().IsBerserkerMode);
    EXPECT_TRUE(boss.Object().FindDescendant("BerserkEffect")->IsActive());
}

TEST_F(Enemy, IsSwitchedOffWhenFarAndFightsAgainWhenNear) {
    ZorviCharacter& enemy = Spawn(BRAWLER, {0, 0, 1.5f});
    ZorviCharacter& corpse = Spawn({}, {2, 0, 0});
    Strike(*hero, corpse, 999);
    Create("Proximity").Add<ZorviProximityManager>().ZorviProximityTarget = hero->Object();
    ASSERT_TRUE(RunUntilWindUp(enemy));
    // The distance 40 appears twice with different answers: an enemy that is off stays off there,
    // and one that is on stays on. This gap between the two limits keeps it from flickering at a
    // single border.
    for (const auto& [distance, isOn] : {std::pair(47.0f, false), {40.0f, false}, {33.0f, true}, {40.0f, true}}) {
        hero->GetTransform().SetPosition(PositionOf(enemy) + RIGHT * distance);
        RunSeconds(0.55f);
        EXPECT_EQ(enemy.Object().IsActive(), isOn) << distance;
    }
    hero->GetTransform().SetPosition(PositionOf(enemy) + RIGHT * 5.0f);
    EXPECT_TRUE(RunUntilHit());
    // The hero is near again, but a dead enemy is not switched back on.
    EXPECT_FALSE(corpse.Object().IsActive());
}

TEST(EnemyWeaponChoice, RollsOnlyForWeaponsInRange) {
    ZorviAIActionRandomSelectWeapon action;
    action.choices = {{"near", 70, 3}, {"far", 30, 10}, {"last", 0, 1}};
    const struct {
        float distance;
        std::deque<float> rolls;
        const char* weapon;
    } cases[] = {{2, {69}, "near"}, {2, {70, 29}, "far"}, {2, {70, 30}, "near"}, {5, {99}, "far"}, {12, {}, "last"}};
    for (const auto& [distance, values, weapon] : cases) {
        ScriptedRandom rolls;
        rolls.draws = values;
        EXPECT_EQ(action.GetRandomWeapon(distance, rolls).TargetWeapon, weapon) << distance;
    }
}

}  // namespace
}  // namespace support
