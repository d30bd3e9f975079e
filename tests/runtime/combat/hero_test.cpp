/*
 * Plays short scenes on a simulated stage and checks the hero's body from outside: how it walks,
 * dashes, crouches, strikes, aims, poses and casts. A test equips items, puts enemies at fixed
 * places, presses keys, lets a stretch of game time run and then reads positions, hits or animator
 * values. Attacks go through AttackUntil, and WatchHits gathers the volumes of landed hits in a
 * list that later steps count or look into. Keys stay pressed until released, so the order of key
 * changes and runs decides what is measured.
 */
#include <gtest/gtest.h>

#include "engine/render/effects/ground_mark.h"
#include "runtime/character/abilities/movement_abilities.h"
#include "runtime/combat/zorvi_melee_weapon.h"
#include "runtime/combat/zorvi_weapon_auto_aim_3d.h"
#include "support/combat_stage.h"
#include "support/heroes.h"

namespace support {
namespace {

constexpr const char* SWORD = "2100000";
constexpr const char* BOW = "2400000";

struct HeroBody : testing::Test, CombatStage {
    /// Holds the attack button down until `done`.
    bool AttackUntil(const std::function<bool()>& done, float seconds = 30) {
        // The comma operator asks for an attack before each check of the condition, so even a
        // condition that holds at once costs one ShootStart.
        return RunUntil([&] { return hero->HandleWeapon().ShootStart(), done(); }, seconds);
    }

    /// The volumes of the hits that land from now on.
    std::vector<Ref<GameObject>>& WatchHits() {
        // Each call adds another subscription, so a second call in one test would list every hit
        // twice. The list keeps references, which turn empty once their volume is destroyed.
        events.Subscribe<DamageTaken>(*hero, [this](const DamageTaken& hit) { hits.emplace_back(hit.instigator); });
        return hits;
    }

    // The huge health lets the target outlast every blow of a test, so hits can be counted without
    // it dying.
    ZorviCharacter& Post(Vec3 position) { return Spawn({.role = "Boss", .hp = 1'000'000}, position); }
    Weapon& Held() { return *hero->HandleWeapon().CurrentWeapon(); }
    Animator& Animation() { return *hero->Object().GetInChildren<Animator>(); }

    std::vector<Ref<GameObject>> hits;
};

TEST_F(HeroBody, BeatsAnEnemyBehindItWithEachKindOfWeapon) {
    int beaten = 0;
    for (const std::string id : {"", "2000000", SWORD, "2200000", "2300000", BOW, "2500000"}) {
        // The empty id skips Equip, so the first round is fought with whatever the hero holds at
        // the start.
        if (!id.empty()) Equip(id);
        hero->StatusManager().FullRecovery();
        const Vec3 behind = PositionOf(*hero) - hero->Motor().currentDirection * 4.0f;
        ZorviCharacter& enemy = Spawn({.weapons = {TestEnemy::SWIPE}, .hp = 40, .atk = 5}, behind);
        EXPECT_TRUE(AttackUntil([&] { return enemy.IsDead(); })) << id;
        // The death count runs on over the rounds, so each weapon must add exactly one.
        EXPECT_EQ(enemyDeaths, ++beaten);
        // Waits until the body is gone, so that it is not in the way of the next round.
        EXPECT_TRUE(RunUntil([&] { return !enemy.Object().IsActive(); }, 2));
    }
}

TEST_F(HeroBody, WalksByTheKeysAndNeitherWalksNorDashesThroughAWall) {
    // The wall is 0.2 thick around z 8.1, so its near face lies at z 8.
    Wall({0, 0, 8.1f}, {40, 0.2f});
    input.SetKey(Key::W, true);
    RunSeconds(1);
    EXPECT_NEAR(PositionOf(*hero).z, 5.8f, 0.15f);
    EXPECT_TRUE(hero->IsMoving() && Animation().GetBool("Moving"));

    hero->Object().Require<ZorviCharacterDash3D>().DashStart();
    RunSeconds(1);
    // W is still down, so dash and walk both push at the wall; the centre must rest one radius
    // before the face at 8.
    EXPECT_NEAR(PositionOf(*hero).z, 8 - hero->Motor().radius, 0.1f);
}

TEST_F(HeroBody, IsStoppedByAnEnemyButDashesThroughItOnceASecond) {
    Post({0, 0, 2.2f});
    input.SetKey(Key::Up, true);
    RunSeconds(0.25f);
    // Unhindered, a quarter of a second at 6 units a second would bring the hero to 1.5.
    EXPECT_LT(PositionOf(*hero).z, 0.7f);

    auto& dash = hero->Object().Require<ZorviCharacterDash3D>();
    dash.DashStart();
    // The key is released once the dash has begun, so that walking does not carry the hero past
    // the enemy.
    input.SetKey(Key::Up, false);
    RunSeconds(0.5f);
    EXPECT_GT(PositionOf(*hero).z, 4);
    // Half a second after the start the dash is still barred; at one full second it must be free
    // again.
    EXPECT_FALSE(dash.CanDash());
    RunSeconds(0.5f);
    EXPECT_TRUE(dash.CanDash());
}

TEST_F(HeroBody, CrawlsWhileCrouchedAndLandsFromAJump) {
    auto& crouch = hero->Object().Require<ZorviCharacterCrouch>();
    crouch.CrouchStart();
    input.SetKey(Key::W, true);
    RunSeconds(1);
    EXPECT_NEAR(PositionOf(*hero).z, crouch.crawlSpeed, 0.1f);
    EXPECT_TRUE(Animation().GetBool("Moving"));
    crouch.CrouchStop();
    RunSeconds(1);
    // W was never released, so the second after standing up adds 6 units at full speed to the
    // distance crawled.
    EXPECT_NEAR(PositionOf(*hero).z, crouch.crawlSpeed + 6, 0.2f);

    hero->Object().Require<ZorviCharacterJump3D>().JumpStart();
    EXPECT_EQ(Animation().GetInteger("TriggerNumber"), 18);
    EXPECT_TRUE(RunUntil([&] { return PositionOf(*hero).y > 1; }, 1));
    RunSeconds(1);
    EXPECT_NEAR(PositionOf(*hero).y, 0, 1e-4f);
    EXPECT_TRUE(hero->IsMoving());
}

TEST_F(HeroBody, AttackSpeedSetsThePaceAndEachSwingHitsOnce) {
    Equip(SWORD);
    Post({0, 0, 2.2f});
    WatchHits();
    StatusManager& status = hero->StatusManager();
    auto& sword = dynamic_cast<ZorviWeapon&>(Held());
    sword.BaseTimeBetweenUses = 1;
    sword.MinTimeBetweenUses = 0.5f;
    // The interval falls in a straight line from the base to the minimum: 150 lies halfway between
    // 100 and 200, so it gives 0.75, where dividing 1 by 1.5 would give 0.67.
    for (const auto& [aspd, interval] : {std::pair(100, 1.0f), {150, 0.75f}, {200, 0.5f}}) {
        status.SetAddition(StatusType::Aspd, aspd - status.ASPD());
        status.SetAGI(status.AGI());
        // Longer than the slowest interval of 1 second, so a use begun in the previous round is
        // over before counting starts.
        RunSeconds(1.5f);
        EXPECT_FLOAT_EQ(sword.timeBetweenUses, interval);
        hits.clear();
        // The condition never holds, so the attack goes on for the whole 6 seconds and the false
        // result is of no interest.
        AttackUntil([] { return false; }, 6);
        // The expected counts are 6, 8 and 12. Hits are whole numbers, so a tolerance of 0.5
        // admits no missing and no double hit.
        EXPECT_NEAR(static_cast<float>(hits.size()), 6 / interval, 0.5f) << aspd;
    }
}

TEST_F(HeroBody, AComboGoesThroughItsBlowsAndStartsOverAfterAPause) {
    Equip(SWORD);
    Learn(Hero(), "502010", 5);
    Learn(Hero(), "502020", 5);
    Learn(Hero(), "502000", 1).IncLevel(1);
    RunFrames(2);
    Post({0, 0, 2.2f});
    WatchHits();
    // Three blows make up the combo, so the fourth hit must be the first blow again.
    AttackUntil([&] { return hits.size() == 4; });
    // The pause makes the combo start over; without it the fifth hit would be the second blow.
    RunSeconds(2);
    AttackUntil([&] { return hits.size() == 5; });

    const int plain = hero->StatusManager().GetPhysicalAttackDamage();
    const auto damageOf = [&](size_t hit) { return static_cast<int>(hits.at(hit)->Require<HitVolume>().maxDamage); };
    EXPECT_EQ(damageOf(0), plain);
    EXPECT_EQ(damageOf(1), Hero().SkillManager.GetComboDamage(plain, 2));
    EXPECT_EQ(damageOf(2), Hero().SkillManager.GetComboDamage(plain, 3));
    // Comparing the volumes themselves shows which blow landed, even if two blows did equal
    // damage.
    EXPECT_EQ(hits[3].Get(), hits[0].Get());
    EXPECT_EQ(hits[4].Get(), hits[0].Get());
}

TEST_F(HeroBody, AimsPastAHiddenEnemyAtTheNearestOneInSight) {
    Equip(BOW);
    Wall({2, 0, 0}, {0.5f, 3});
    // At distance 3 this is the closest enemy, but the wall at x 2 stands between it and the hero.
    Spawn({}, {3, 0, 0});
    // Twelve enemies at distance 9, from 180 to 312 degrees, are spawned before the right target
    // at distance 6, so taking the first one found would fail.
    for (int index = 0; index < 12; ++index) Spawn({}, Turn(180 + 12.0f * static_cast<float>(index)) * FORWARD * 9.0f);
    ZorviCharacter& nearest = Spawn({}, {0, 0, 6});
    RunSeconds(0.3f);
    EXPECT_EQ(Held().Object().Require<ZorviWeaponAutoAim3D>().Target(), &nearest.Object());
}

TEST_F(HeroBody, AWeaponChangedInMidSwingHurtsNobodyButItsArrowFliesOn) {
    Equip(SWORD);
    ZorviCharacter& near = Post({0, 0, 2.2f});
    WatchHits();
    // Stops as soon as the weapon leaves Idle, when the swing has begun but has not yet hurt
    // anybody.
    AttackUntil([&] { return Held().State() != WeaponState::Idle; });
    Equip(BOW);
    RunSeconds(1);
    EXPECT_TRUE(hits.empty());

    // The target is moved away so that the arrow has some distance to fly.
    near.GetTransform().SetPosition({0, 0, 10});
    // The delay follows the shot, so the arrow is already under way when the bow is taken off.
    AttackUntil([&] { return Held().State() == WeaponState::DelayBetweenUses; });
    Hero().EquipManager.RemoveEquipWeapon();
    RunSeconds(1);
    // An assertion, because the next line reads the first element and must not run on an empty
    // list.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FALSE(hits[0]) << "an arrow without a pool is destroyed when spent";
}

TEST_F(HeroBody, TakesThePoseOfWhatItHolds) {
    const auto pose = [&] {
        return std::array{Animation().GetInteger("Weapon"), Animation().GetInteger("RightWeapon"),
                          Animation().GetInteger("LeftWeapon")};
    };
    Equip("2000000");
    Equip("7000000");
    EXPECT_EQ(pose(), (std::array{7, 13, 7}));
    Equip(BOW);
    EXPECT_EQ(pose()[0], 4);
}

TEST_F(HeroBody, KeepsFollowingItsEquipmentAfterAPreviewIsGone) {
    auto& preview = Instantiate(Hero().GetCharacterTemplatePath()).Require<ZorviCharacter>();
    bool isReady = false;
    preview.InitPlayerCharacterOnCharacterDialog(Hero(), [&] { isReady = true; });
    input.SetKey(Key::D, true);
    RunSeconds(0.2f);
    EXPECT_TRUE(isReady);
    // The D key is down, yet the preview must not have left its place: the keys belong to the hero
    // alone.
    EXPECT_EQ(PositionOf(preview), Vec3(0));

    preview.Object().Destroy();
    RunFrames();
    // Destroying the preview must not cut the hero's own link to the equipment they share.
    Equip(SWORD);
    EXPECT_EQ(Held().weaponName, "Weapon_2100000");
}

TEST_F(HeroBody, StandsOnItsRingInTheDungeonButNotInAPreview) {
    auto& preview = Instantiate(Hero().GetCharacterTemplatePath()).Require<ZorviCharacter>();
    preview.InitPlayerCharacterOnCharacterDialog(Hero());
    RunFrames();
    const auto ring = [](const ZorviCharacter& body) { return body.Object().FindChild("HeroRing")->Get<GroundMark>(); };
    EXPECT_TRUE(ring(*hero)->IsRunning());
    EXPECT_FALSE(ring(preview)->IsRunning());
}

TEST_F(HeroBody, IsHeldByASkillAndQuickenedByItsBuff) {
    const SkillInfo& quickBreath = Learn(Hero(), "519000", 1);
    struct Caster : Component, RecordingBody {};
    hero->Object().Add<Caster>();
    // A copy of the master entry, so the changed value does not reach the master data.
    EquipOptionInfo delayCut = *Game().Masters().EquipOptionManagerMaster.GetEquipOptionInfo("9140");
    delayCut.BaseValue = 25;
    const EquipManager& worn = Hero().EquipManager;
    for (const ItemPtr& item : std::array<ItemPtr, 3>{worn.Helmet, worn.Boots, worn.Weapon})
        item->EquipOptionManager.Items.push_back(delayCut);

    float delay = 0;
    EXPECT_TRUE(hero->ExecuteSkill(quickBreath, true, delay));
    // Helmet and boots cut 25 percent each, which leaves half; counting the weapon too would leave
    // a quarter.
    EXPECT_FLOAT_EQ(delay, quickBreath.GetSkillDelaySec() / 2) << "the weapon's cut does not count";
    EXPECT_FALSE(hero->CanAct());
    RunSeconds(2);
    EXPECT_TRUE(hero->CanAct());
    const auto& movement = hero->Object().Require<MovementAbility>();
    // The buff adds 30 percent to the usual speed of 6; it must have run out at the last check,
    // 124 seconds after the cast.
    EXPECT_FLOAT_EQ(movement.movementSpeed, 7.8f);
    RunSeconds(122);
    EXPECT_FLOAT_EQ(movement.movementSpeed, 6);
}

}  // namespace
}  // namespace support
