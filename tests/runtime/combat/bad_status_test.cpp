/*
 * Checks how bad statuses begin, show, act and end, on characters in a simulated combat stage. A
 * status comes from a strike, from a direct call on its ability or from standing in a zone. The
 * tests then let time run and compare the status set, the effect object, hit points and movement.
 * Because effects and zones work over time, most checks make sense only after the RunSeconds
 * before them.
 */
#include <gtest/gtest.h>

#include "runtime/character/abilities/bad_status_abilities.h"
#include "runtime/combat/zorvi_debuff_zone.h"
#include "support/combat_stage.h"

namespace support {
namespace {

using enum BadStatusType;

struct BadStatus : testing::Test, CombatStage {
    static bool Has(const ZorviCharacter& body, BadStatusType type) {
        return body.StatusManager().BadStatus.contains(type);
    }

    // The effect is found by name, so Poison needs a descendant called "PoisonEffect". The result
    // is used without a null check, so a body without that object cannot be asked.
    static bool Shows(const ZorviCharacter& body, BadStatusType type) {
        return body.Object().FindDescendant(std::string(EnumName(type)) + "Effect")->IsActive();
    }

    // The sphere has a radius of 2, which decides who stands inside. With isTrap set, the zone
    // holds one target at a time.
    ZorviDebuffZone& Zone(std::string_view type, Vec3 position, bool isTrap = false) {
        GameObject& zone = Build(fmt::format(R"(<Template><SphereCollider isTrigger="true" radius="2"/>
            <ZorviDebuffZone DebuffZoneType="{}" OnlyOneActivationAtOnce="{}"/></Template>)",
                                             type, isTrap));
        zone.transform.SetPosition(position);
        return zone.Require<ZorviDebuffZone>();
    }
};

TEST_F(BadStatus, EachLandsShowsIsNotLengthenedAndEnds) {
    ZorviCharacter& enemy = Spawn({}, {5, 0, 0});
    for (const BadStatusType type : {Poison, Darkness, Stun}) {
        SCOPED_TRACE(EnumName(type));
        // A hit for 0 damage brings no status, even at a chance of 100.
        Strike(*hero, enemy, 0, {{type, 100, 2}});
        EXPECT_FALSE(Has(enemy, type));
        Strike(*hero, enemy, 1, {{type, 100, 2}});
        RunSeconds(1.8f);
        EXPECT_TRUE(Has(enemy, type) && Shows(enemy, type));
        EXPECT_EQ(enemy.CanAct(), type != Stun);
        // This second strike comes 1.8 seconds into a status of 2 seconds. At 2.1 seconds the
        // status must be gone, which shows that the repeat did not restart it.
        Strike(*hero, enemy, 1, {{type, 100, 2}});
        RunSeconds(0.3f);
        EXPECT_FALSE(Has(enemy, type) || Shows(enemy, type));
        EXPECT_TRUE(enemy.CanAct());
    }
}

TEST_F(BadStatus, PoisonTicksOnTimeAndSparesTheWeak) {
    const struct {
        int hp;
        float seconds;
        int left;
    } cases[] = {{101, 2.5f, 101}, {101, 5, 95}, {101, 6, 89}, {21, 9, 15}, {20, 9, 20}};
    for (const auto [hp, seconds, left] : cases) {
        ZorviCharacter& enemy = Spawn({.hp = 101}, {5, 0, 0});
        enemy.StatusManager().SetHP(hp);
        enemy.Object().Require<ZorviCharacterPoison>().PoisonFor(seconds);
        // Outlasts the longest poison in the table, so the HP read next is final.
        RunSeconds(10);
        EXPECT_EQ(enemy.StatusManager().HP(), left) << hp << " HP for " << seconds << " s";
    }
}

TEST_F(BadStatus, ACureEndsItAtOnceAndForGood) {
    const int hp = hero->StatusManager().HP();
    hero->Object().Require<ZorviCharacterPoison>().PoisonFor(30);
    RunSeconds(2);
    hero->RecoveryBadStatus(Poison);
    EXPECT_FALSE(Has(*hero, Poison) || Shows(*hero, Poison));
    // Much of the 30 seconds would still be ahead, so unchanged HP shows that no tick outlives the
    // cure.
    RunSeconds(5);
    EXPECT_EQ(hero->StatusManager().HP(), hp);
    EXPECT_THROW(hero->RecoveryBadStatus(EarthBind), std::runtime_error);
}

TEST_F(BadStatus, AStunCancelsAWindUp) {
    ZorviCharacter& enemy = Spawn({.weapons = {TestEnemy::SWIPE}}, {1.5f, 0, 0});
    const int hp = hero->StatusManager().HP();
    ASSERT_TRUE(RunUntil([&] { return enemy.HandleWeapon().IsStriking(); }));
    enemy.Object().Require<ZorviCharacterStun>().StunFor(3);
    RunSeconds(3);
    EXPECT_EQ(hero->StatusManager().HP(), hp);
    // The enemy must hit again once the stun is over; otherwise the check before this one would
    // also pass for an enemy that never attacks.
    EXPECT_TRUE(RunUntil([&] { return hero->StatusManager().HP() < hp; }));
}

TEST_F(BadStatus, EarthBindOutranksGravityJailUntilItLetsGo) {
    ZorviCharacter& enemy = Spawn({}, {9, 0, 0});
    const auto& movement = enemy.Object().Require<MovementAbility>();
    ZorviDebuffZone& bind = Zone("EarthBind", {9, 0, 0});
    Zone("GravityJail", {9, 0, 0});
    RunSeconds(0.1f);
    // Hindrance is 0 when held, 0.5 in the jail and 1 when free. Two zones overlap here and the
    // stronger one wins, yet both effects stay visible.
    EXPECT_EQ(movement.Hindrance(), 0);
    EXPECT_TRUE(Shows(enemy, EarthBind) && Shows(enemy, GravityJail));

    bind.Object().Destroy();
    RunSeconds(0.1f);
    EXPECT_EQ(movement.Hindrance(), 0.5f);
    EXPECT_FALSE(Has(enemy, EarthBind) || Shows(enemy, EarthBind));

    // Leaves the remaining zone by distance, whereas the first one ended by being destroyed. Both
    // ways must lift the status.
    enemy.GetTransform().SetPosition({20, 0, 0});
    RunSeconds(0.1f);
    EXPECT_EQ(movement.Hindrance(), 1);
    EXPECT_TRUE(enemy.StatusManager().BadStatus.empty());
}

TEST_F(BadStatus, ATrapHoldsOneEnemyAndHearsOfItsDeath) {
    ZorviDebuffZone& trap = Zone("EarthBind", {0, 0, 0}, true);
    int deaths = 0;
    trap.TargetDeath = [&] { ++deaths; };
    ZorviCharacter& first = Spawn({}, {1.5f, 0, 0});
    // Lets the trap take the first enemy before the second one exists, so which of them it holds
    // is not left to chance.
    RunSeconds(0.1f);
    ZorviCharacter& second = Spawn({}, {-1.5f, 0, 0});
    RunSeconds(0.1f);
    EXPECT_TRUE(Has(first, EarthBind));
    EXPECT_FALSE(Has(second, EarthBind) || Has(*hero, EarthBind));

    // The second enemy dies inside the trap's radius without being held, so its death must not be
    // reported.
    Strike(*hero, second, 999);
    EXPECT_EQ(deaths, 0);
    Strike(*hero, first, 999);
    EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace support
