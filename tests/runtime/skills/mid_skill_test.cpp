/*
 * Interrupts skills halfway, by a change of floor, death, a change of weapon or leaving the
 * dungeon, and checks what is left of them. DuringEachSkill runs the given interruption for every
 * pair of skill and moment, and the two helpers below it tell whether something still flies or
 * lies about and whether the enemy felt it. Two further tests look at a stun that depends on
 * chance and at a skill set off by the weapon.
 */
#include <gtest/gtest.h>

#include "runtime/skills/ground_skill_without_damage.h"
#include "runtime/skills/zorvi_skill_projectile.h"
#include "support/skill_range.h"

namespace playtest {
namespace {

/// One of each delivery: a hit volume, a lasting projectile, a returning one, a trap, a zone and a buff.
constexpr const char* SKILLS[] = {"513020", "517000", "507010", "520000", "520010", "511020"};
/// Before anything has left the hero, and when it is all under way.
constexpr float MOMENTS[] = {0.03f, 0.32f};

class MidSkill : public testing::Test, public SkillRange {
protected:
    /// Casts each skill at an enemy and calls `interrupt` at each moment, in a visit of its own.
    void DuringEachSkill(const std::function<void(float moment)>& interrupt) {
        // Six skills at two moments make twelve visits. `interrupt` may leave the hero dead or the
        // floor gone, so FullRecovery and Enter set up the next round.
        for (const char* skill : SKILLS) {
            for (const float moment : MOMENTS) {
                SCOPED_TRACE(fmt::format("{} after {} s", skill, moment));
                Ready(skill, 10);
                enemy = Spawn({0, 0, 3}).EnemyCharacter->StatusManager;
                Status().SetAddition(StatusType::Matk, 300);
                session.Run(0.2f);
                Cast();
                session.Run(moment);
                interrupt(moment);
                Status().FullRecovery();
                Enter();
            }
        }
    }

    bool IsAnythingOut() {
        // Does not cover the buff, which is why the tests look for its object by name.
        return GetWorld().FindComponent<ZorviSkillProjectile>() ||
               GetWorld().FindComponent<GroundSkillWithoutDamage>() || GetWorld().Find("DamageArea");
    }

    // Looks at status as well as HP, because a trap or zone holds its enemy without hurting it.
    bool IsEnemyTouched() const { return enemy->HP() < enemy->MaxHPwithAddition() || !enemy->BadStatus.empty(); }

    // Shared ownership keeps the status readable after the enemy's body is gone.
    std::shared_ptr<StatusManager> enemy;
};

TEST_F(MidSkill, NothingFollowsToTheNextFloor) {
    DuringEachSkill([&](float) {
        Play("warp Portal");
        ASSERT_TRUE(Level().IsChangingFloor());
        ASSERT_TRUE(session.RunUntil([&] { return !Level().IsChangingFloor(); }));
        EXPECT_FALSE(IsAnythingOut());
        session.Run(0.5f);
        EXPECT_TRUE(Body().CanAct());
    });
}

TEST_F(MidSkill, DeathDropsWhatHasNotLeftTheHero) {
    DuringEachSkill([&](float moment) {
        Play("slay hero");
        session.Run(0.5f);
        // Comparing floats exactly works here, as `moment` is a copy of the array element. At the
        // later moment the condition holds whatever is out, since skills under way may go on.
        EXPECT_FALSE(moment == MOMENTS[0] && (IsAnythingOut() || IsEnemyTouched()));
        EXPECT_FALSE(GetWorld().Find("SkillMagicGuard"));
        // Gives the lasting projectile, the trap and the zone time to run out while the hero lies
        // dead.
        session.Run(21);
        EXPECT_FALSE(IsAnythingOut());
        Level().RevivePlayerCharacterProcess();
        session.Run(0.5f);
        EXPECT_TRUE(Body().CanAct());
        EXPECT_FALSE(IsAnythingOut());
    });
}

TEST_F(MidSkill, AChangeOfWeaponLetsWhatWasPaidForRunOut) {
    DuringEachSkill([&](float) {
        // Must be read before the weapon changes, because the change ends the buff.
        const bool isBuff = Hero().BuffManager.Find("SkillMagicGuard") != nullptr;
        Play("given equipped 2400000");
        session.Run(1);
        // An attack, trap or zone still has to reach the enemy, even when the weapon changed 0.03
        // seconds into the cast. The buff never touches it.
        EXPECT_EQ(IsEnemyTouched(), !isBuff);
        EXPECT_FALSE(GetWorld().Find("SkillMagicGuard"));
        EXPECT_TRUE(Body().CanAct());
        session.Run(21);
        EXPECT_FALSE(IsAnythingOut());
        EXPECT_TRUE(enemy->BadStatus.empty());
    });
}

TEST_F(MidSkill, LeavingTheDungeonTakesEverythingAlong) {
    DuringEachSkill([&](float) {
        Play("scene HomeScene");
        session.Run(1);
        EXPECT_FALSE(IsAnythingOut());
    });
}

class SkillInPlay : public testing::Test, public SkillRange {};

TEST_F(SkillInPlay, ShieldBashStillStunsInALaterVisit) {
    for (int visit = 0; visit < 2; ++visit, Enter()) {
        Ready("507000");
        Status().SetAddition(StatusType::Atk, 300);
        bool hasStunned = false;
        // The stun is a matter of chance, so up to 60 bashes are tried, each on a new enemy. At a
        // chance of 10 %, 0.9^60 or about 0.2 % of such runs would end without one.
        for (int bash = 0; bash < 60 && !hasStunned; ++bash) {
            RemoveEnemies();
            const StatusManager& enemy = Spawn({0, 0, 2}).StatusManager();
            Status().FullRecovery();
            session.Run(6);
            Cast();
            session.Run(0.4f);
            hasStunned = enemy.BadStatus.contains(BadStatusType::Stun);
        }
        EXPECT_TRUE(hasStunned) << "visit " << visit;
    }
}

TEST_F(SkillInPlay, AWeaponsAutoSkillStrikesForFreeAndHoldsNobody) {
    Status().SetAddition(StatusType::Hit, 1000);
    Hero().EquipManager.Weapon->AutoSkillInfoList = {{.ID = "512010", .Level = 5, .ActivatePercent = 100}};
    Spawn({0, 0, 1.8f});
    int skillHits = 0;
    GetWorld().events.Subscribe<DamageTaken>(Body(), [&](const DamageTaken& hit) {
        // Adds one for a fire hit and nothing for another element, which keeps the weapon's own
        // blow out of the count.
        skillHits += hit.instigator->Require<ZorviDamageOnTouch>().AttackElementType == ElementType::Fire;
        EXPECT_TRUE(Body().CanAct());
    });
    const int sp = Status().SP();
    Play("tap ButtonAttackRight");
    session.Run(2);
    EXPECT_EQ(skillHits, 1);
    EXPECT_EQ(Status().SP(), sp);
}

}  // namespace
}  // namespace playtest
