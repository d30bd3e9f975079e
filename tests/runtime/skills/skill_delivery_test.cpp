/*
 * Checks how skills travel and end on an empty floor: the spread of a fan, walls in the way, a
 * returning shield, traps and zones. Cast goes straight to the hero's ExecuteSkill, without button
 * or script, and the tests then find what was launched through All and follow it over time. The
 * hero starts at the origin facing forward, so positions along z are distances ahead.
 */
#include <gtest/gtest.h>

#include "runtime/skills/ground_skill_without_damage.h"
#include "runtime/skills/zorvi_skill_projectile.h"
#include "support/combat_stage.h"
#include "support/heroes.h"

namespace support {
namespace {

class SkillDelivery : public testing::Test, public CombatStage {
protected:
    SkillDelivery() {
        RunFrames(2);
        hero->Motor().currentDirection = FORWARD;
    }

    void Cast(std::string_view skillID, int level = 1) {
        // A high hit bonus keeps chance misses out of the results.
        Hero().StatusManager->SetAddition(StatusType::Hit, 1000);
        float coolDown = 0;
        // The cool-down is written to a local and dropped, so a test may cast again without
        // waiting for it.
        hero->ExecuteSkill(Learn(Hero(), skillID, level), true, coolDown);
    }

    template <class T>
    std::vector<T*> All() {
        // Looks at root objects alone, not at their children, and keeps the order of Roots, on
        // which the fan test relies.
        std::vector<T*> found;
        for (const GameObject* root : Roots())
            if (T* component = root->Get<T>()) found.push_back(component);
        return found;
    }

    void CountHits() {
        events.Subscribe<DamageTaken>(*hero, [this](const DamageTaken&) { ++hits; });
    }

    int hits = 0;
};

TEST_F(SkillDelivery, AFanOfFiveSpreadsWiderThanItIsTurned) {
    hero->Motor().currentDirection = RIGHT;
    Cast("513000");
    RunSeconds(0.3f);
    // Facing right is a heading of 90. The courses lie atan(1/2) = 26.57 and atan(1) = 45 degrees
    // to either side, while the models are turned by just 15 and 30.
    const struct { float course, turn; } expected[] = {{90, 90}, {116.57f, 105}, {63.43f, 75}, {135, 120}, {45, 60}};
    const auto shots = All<ZorviSkillProjectile>();
    ASSERT_EQ(shots.size(), std::size(expected));
    for (size_t index = 0; index < shots.size(); ++index) {
        EXPECT_NEAR(Heading(shots[index]->direction), expected[index].course, 0.01f);
        EXPECT_NEAR(Heading(shots[index]->GetTransform().Forward()), expected[index].turn, 0.01f);
    }
}

TEST_F(SkillDelivery, AWallStopsWhatFliesIntoItButNotWhatBrushesIt) {
    // This wall covers x from 0.6 to 1.6 beside the line of flight, the next one z from 5.75 to
    // 6.25 across it, between the two enemies.
    Wall({1.1f, 0, 3}, {1, 8});
    Wall({0, 0, 6}, {8, 0.5f});
    const ZorviCharacter& before = Spawn({.hp = 9999}, {0, 0, 4.5f});
    const ZorviCharacter& beyond = Spawn({.hp = 9999}, {0, 0, 9});
    for (const char* skill : {"512010", "512020", "506000", "509010"}) {
        // Puts the enemy back in line, in case the previous skill pushed it.
        before.GetTransform().SetPosition({0, 0, 4.5f});
        const int hp = before.StatusManager().HP();
        RunFrames(10);
        Cast(skill, 10);
        RunSeconds(3);
        EXPECT_LT(before.StatusManager().HP(), hp) << skill;
        EXPECT_EQ(beyond.StatusManager().HP(), 9999) << skill;
        EXPECT_TRUE(All<ZorviSkillProjectile>().empty()) << skill;
    }
}

TEST_F(SkillDelivery, TheShieldStrikesBothWaysAndFindsAHeroWhoHasMoved) {
    Spawn({.hp = 9999}, {0, 0, 5});
    CountHits();
    Cast("507010");
    RunSeconds(0.6f);
    hero->GetTransform().SetPosition({1.5f, 0, -2});
    const Ref<ZorviSkillProjectile> shield = All<ZorviSkillProjectile>().at(0);
    Vec3 last{0};
    // Keeps the last position seen before the shield vanished, since it cannot be asked
    // afterwards.
    for (; shield; RunFrames()) last = PositionOf(*shield);
    EXPECT_LT(glm::length(Flat(last - PositionOf(*hero))), 1.5f);
    EXPECT_EQ(hits, 2);
}

TEST_F(SkillDelivery, ATrapPullsInOneEnemyAndHoldsItByLevel) {
    Cast("520000", 2);
    RunSeconds(5);
    // Copied while the trap exists, because the trap is gone by the end of the test.
    const Vec3 middle = PositionOf(*All<GroundSkillWithoutDamage>().at(0));
    const ZorviCharacter& first = Spawn({}, middle + RIGHT * 1.3f);
    RunSeconds(0.5f);
    const ZorviCharacter& second = Spawn({}, middle - RIGHT * 1.3f);
    // The first enemy has now been there for 2.7 seconds and is still held. After 3.5 it must be
    // free, which brackets the hold at level 2.
    RunSeconds(2.2f);
    EXPECT_LT(glm::distance(PositionOf(first), middle), 0.01f);
    EXPECT_TRUE(first.StatusManager().BadStatus.contains(BadStatusType::EarthBind));
    EXPECT_TRUE(second.StatusManager().BadStatus.empty());
    RunSeconds(0.8f);
    EXPECT_TRUE(first.StatusManager().BadStatus.empty());
    EXPECT_TRUE(All<GroundSkillWithoutDamage>().empty());
}

TEST_F(SkillDelivery, ATrapInAWallDragsNobodyIntoItAndEndsWithItsCatch) {
    Wall({0, 0, 3}, {8, 2});
    Cast("520000", 10);
    RunSeconds(1);
    ZorviCharacter& enemy = Spawn({}, {1, 0, 1.4f});
    RunSeconds(1);
    ASSERT_TRUE(enemy.StatusManager().BadStatus.contains(BadStatusType::EarthBind));
    // The wall's near face is at z = 2, so the enemy may be pulled sideways but not up against it.
    EXPECT_LT(PositionOf(enemy).z, 1.5f);
    Strike(*hero, enemy, 9999);
    RunSeconds(0.3f);
    EXPECT_TRUE(All<GroundSkillWithoutDamage>().empty());
}

TEST_F(SkillDelivery, AZoneEndsAtTheFirstFifthOfASecondThatLeavesItNoTime) {
    // Counted in single precision, five fifths of a second leave a little of one second over.
    for (const auto& [placementSec, steps] : {std::pair(0.3f, 2), {1.0f, 6}, {2.0f, 10}}) {
        GameObject& zone = Instantiate("Prefabs/Skills/Zones/GravityJail", Vec3(0, 0, 3));
        // Set before the zone is activated, so that it starts with this time.
        zone.Require<GroundSkillWithoutDamage>().setting = {.PlacementSec = placementSec};
        const Ref<GameObject> lasts = zone;
        const double start = time.now;
        zone.SetActive(true);
        ASSERT_TRUE(RunUntil([&] { return !lasts; }, 5));
        // Each step waits for whole frames, and so may run a frame over.
        const double lived = time.now - start;
        // For six steps the zone must live longer than 1.2 seconds less a frame and shorter than
        // 1.2 seconds plus seven frames.
        EXPECT_GT(lived, steps * 0.2 - FRAME) << placementSec;
        EXPECT_LT(lived, steps * (0.2 + FRAME) + FRAME) << placementSec;
    }
}

}  // namespace
}  // namespace support
