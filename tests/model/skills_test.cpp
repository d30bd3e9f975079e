/*
 * Checks the skill tree and what skills do when they are executed, on the hero that the rules
 * fixture provides. Tree tests go through SkillManager, with points, parents and a cloned draft.
 * Effect tests use either Learn and Execute, which go through the hero's own skill entry, or Cast,
 * which runs a skill class by name at a given level without learning it. What a skill does to the
 * world is then read from body, and what it does to the hero from status and BuffManager.
 */
#include "model/rules_fixture.h"
#include "model/skills/skill_registry.h"

namespace zorvi {
namespace {

class Skills : public RulesTest {
protected:
    void Cast(std::string_view className, int level) {
        const SkillLinks links{&status, &hero.EquipManager, &hero.BuffManager};
        // Emptied before a cast, so that an attack or a feedback left by the skill before cannot
        // satisfy the next check.
        body = {};
        GetSkillExecuteInstance(className)->Execute({level, 0, links, &body});
    }

    SkillManager& skills = hero.SkillManager;
};

TEST_F(Skills, TheTreeAsksForPointsAndParentsAndRefundsAChain) {
    // Level 8 brings 7 points. Mastery takes 2 of them here, and the draft spends 4 more, which
    // leaves the one point that is too few for slash.
    RaiseToLevel(hero, 8);
    EXPECT_TRUE(skills.ChangeLevel("mastery", 2, 0));
    EXPECT_FALSE(skills.ChangeLevel("combo2", 1, 0)) << "the parent is too low";
    EXPECT_FALSE(skills.ChangeLevel("mastery", 4, 0)) << "past the last level";

    SkillManager draft = skills.Clone();
    // The order matters: mastery must reach 3 before combo2 opens, and combo2 must be raised
    // before combo3.
    for (const char* id : {"mastery", "combo2", "combo2", "combo3"}) EXPECT_TRUE(draft.ChangeLevel(id, 1, 0));
    EXPECT_FALSE(draft.ChangeLevel("slash", 2, 0)) << "one point is left";
    // The last argument is the confirmed level. Mastery stands at 3, so 2 down would end at 1,
    // below the confirmed 2, while 1 down is allowed.
    EXPECT_FALSE(draft.ChangeLevel("mastery", -2, 2)) << "below what was confirmed";
    EXPECT_EQ(skills.GetUsedSkillPoint(), 2);

    EXPECT_TRUE(draft.ChangeLevel("mastery", -1, 2));
    // With mastery back at 2 the combos lose their parent, and the recalculation returns their
    // points: 2 stay in use and 5 of 7 are free.
    draft.ReCalcSkillLevel();
    EXPECT_EQ(draft.GetUsedSkillPoint(), 2);
    EXPECT_EQ(draft.RemainingSkillPoint, 5);
}

TEST_F(Skills, MasteriesAndCombosFollowTheWeaponHeld) {
    Learn(hero, "mastery", 3);
    Learn(hero, "combo2", 5);
    Learn(hero, "combo3", 5);
    hero.EquipManager.EquipItem(Give(hero, SWORD));
    EXPECT_EQ(status.Addition(StatusType::Atk), 33 + 15);
    EXPECT_EQ(skills.GetComboCount(), 3);
    EXPECT_EQ(skills.GetComboDamage(100, 2), 110);
    EXPECT_EQ(skills.GetComboDamage(100, 3), 120);

    hero.EquipManager.EquipItem(Give(hero, AXE));
    EXPECT_EQ(status.Addition(StatusType::Atk), 100);
    EXPECT_EQ(skills.GetComboCount(), 1);

    hero.EquipManager.EquipItem(hero.ItemManager.GetItem(SWORD));
    // The sword stays in hand while the points are reset, so the mastery's 15 must leave the
    // attack at once, without equipping anything again.
    skills.InitSkillPoint();
    EXPECT_EQ(status.Addition(StatusType::Atk), 33);
}

TEST_F(Skills, DexterityShortensCoolDownsByNineTenthsAtMost) {
    // The entry is held by reference and asked twice, so the delay has to be worked out from the
    // status at the time of the call.
    const SkillInfo& slash = Learn(hero, "slash", 1);
    status.SetDEX(30);
    EXPECT_FLOAT_EQ(slash.GetSkillDelaySec(), 8.78f);
    status.SetDEX(150);
    status.SetAddition(StatusType::Dex, 100);
    EXPECT_FLOAT_EQ(slash.GetSkillDelaySec(), 1.0f);
}

TEST_F(Skills, AttacksDealTheirShareInSinglePrecision) {
    status.SetAddition(StatusType::Matk, 135);
    status.SetAddition(StatusType::Atk, 277);
    ASSERT_EQ(status.GetMagicalAttackDamage(), 103);
    // SetAddition overwrites the earlier addition, which is why the damage falls from 103 to 100.
    // The table depends on these bases: SkillFireBall's 84 stands against 100 magical,
    // SkillIceArrow's 153 against 203 physical.
    status.SetAddition(StatusType::Matk, 131);
    ASSERT_EQ(status.GetMagicalAttackDamage(), 100);
    ASSERT_EQ(status.GetPhysicalAttackDamage(), 203);

    using enum ElementType;
    const struct {
        const char* name;
        bool isProjectile, isPhysical;
        ElementType element;
        int damage;
    } cases[] = {
        {"SkillFirePillar", false, false, Fire, 66},    {"SkillIceSphere", false, false, Water, 114},
        {"SkillEarthShot", true, false, Earth, 39},     {"SkillFireBall", true, false, Fire, 84},
        {"SkillIceStorm", true, false, Water, 135},     {"SkillEarthWall", true, false, Earth, 30},
        {"SkillIceArrow", true, true, Water, 153},      {"SkillFireWave", true, true, Fire, 61},
        {"SkillForceArrow", true, true, None, 110},     {"SkillCannonArrow", true, true, None, 153},
        {"SkillBurstArrow", true, true, None, 195},     {"SkillShieldBoomerang", true, true, None, 92},
        {"SkillSunshineForce", false, true, None, 121}, {"SkillShiningBlast", false, true, None, 213},
        {"SkillShieldBash", false, true, None, 182},
    };
    for (const auto& [name, isProjectile, isPhysical, element, damage] : cases) {
        SCOPED_TRACE(name);
        Cast(name, 3);
        // A skill that filled the other kind of attack leaves this one empty, and value() then
        // throws, which fails the test instead of comparing a default.
        const SkillAttack attack = (isProjectile ? body.projectile : body.hitVolume).value();
        EXPECT_EQ(std::tie(attack.damage, attack.isPhysicalDamage, attack.element),
                  std::tie(damage, isPhysical, element));
        EXPECT_THAT(body.played, ElementsAre(std::string(name) + "Feedback"));
    }

    Cast("SkillShieldBash", 1);
    EXPECT_EQ(body.hitVolume->badStatus, (BadStatusEffectInfo{BadStatusType::Stun, 20, 8}))
        << "on every bash, with any body";
    EXPECT_EQ(SkillAttack{.damage = 5}.MinDamage(), 4);
}

TEST_F(Skills, GroundSkillsLastLongerWithEveryLevel) {
    const auto laid = [&] {
        return std::tuple(body.ground->PlacementSec, body.ground->ExecutionSec, body.ground->IsTrapType);
    };
    Cast("SkillEarthBind", 4);
    EXPECT_EQ(laid(), std::tuple(20.0f, 6.0f, true));
    Cast("SkillGravityJail", 4);
    EXPECT_EQ(laid(), std::tuple(8.0f, 0.0f, false));
}

TEST_F(Skills, SupportSkillsPayTheirSPAndRaiseTheirValues) {
    status.SetHP(1);
    Learn(hero, "heal", 1).Execute(&body);
    EXPECT_EQ(std::tuple(status.HP(), status.SP(), body.healed), std::tuple(8, 30, 7));
    status.INT = 30;
    Cast("SkillHeal", 2);
    EXPECT_EQ(body.healed, 59);  // 16 x 150.25 / 60 x 1.3, and 7

    // SkillAngelBreath has two rows because it raises two values. It is therefore cast twice, and
    // the second cast must replace the first buff: DEX stays at 3 and does not become 6.
    const struct {
        const char* name;
        StatusType type;
        int amount;
    } breaths[] = {{"SkillAngelBreath", StatusType::Int, 3},   {"SkillAngelBreath", StatusType::Dex, 3},
                   {"SkillFortuneBreath", StatusType::Cri, 9}, {"SkillHittingBreath", StatusType::Hit, 9},
                   {"SkillQuickBreath", StatusType::Agi, 5},   {"SkillDodgeBreath", StatusType::Flee, 9},
                   {"SkillMagicGuard", StatusType::Mdef, 15}};
    for (const auto& [name, type, amount] : breaths) {
        Cast(name, 3);
        EXPECT_EQ(status.Addition(type), amount) << name;
        EXPECT_EQ(hero.BuffManager.Find(name)->RemainingActiveSec, 120);
    }
    EXPECT_TRUE(hero.BuffManager.HasMoveSpeedBuff());
    EXPECT_FALSE(Learn(hero, "quick", 2).Execute(&body)) << "weaker than the one running";

    Learn(hero, "regen", 2);
    EXPECT_EQ(skills.GetAdditionNatureRecoveryHPValue(1000), 6);
}

TEST_F(Skills, BerserkOnAnInflatedStatusStaysWithinWhatASaveReadsBack) {
    hero.EquipManager.EquipItem(Give(hero, SWORD));
    // Berserk takes its bonus from the current attack, so this value would carry it far past the
    // limit of 1,000,000 without a cap.
    status.SetAddition(StatusType::Atk, 40'000'000);  // As a damaged save may leave it.
    Learn(hero, "berserk", 2).Execute(&body);
    EXPECT_EQ(hero.BuffManager.Find("SkillBerserk")->Items.front().ChangeValueMax, 1'000'000);
}

TEST_F(Skills, BerserkFollowsTheStatusWhileOtherBuffsRunAfterIt) {
    hero.EquipManager.EquipItem(Give(hero, SWORD));  // ATK 3 + 33
    Learn(hero, "berserk", 2).Execute(&body);
    Learn(hero, "quick", 1).Execute(&body);
    EXPECT_EQ(status.ATKwithAddition(), 36 + 8);
    // The half second must not show in the remaining time, which is expected to be 100 below, and
    // the changes of equipment must not start it afresh.
    hero.BuffManager.AdvanceBuffActiveTime(20.5f);

    hero.EquipManager.EquipItem(Give(hero, ARMOR));
    status.BadStatus = {BadStatusType::Stun};  // It passes, and must leave no trace in the buff.
    // Equipping makes berserk work out its values again, here during a stun that holds FLEE at 0.
    // A buff built on that 0 would still be wrong after the stun has passed.
    hero.EquipManager.EquipItem(Give(hero, AXE));
    status.BadStatus.clear();
    // The bonus rises from 8 on 36 to 21 on 103; a fifth, rounded up, fits both.
    EXPECT_EQ(status.ATKwithAddition(), 103 + 21);
    EXPECT_EQ(status.DEFwithAddition(), 0);
    EXPECT_EQ(status.FLEEwithAddition(), 70);
    EXPECT_EQ(hero.BuffManager.Items.size(), 2u);
    EXPECT_EQ(hero.BuffManager.Find("SkillBerserk")->RemainingActiveSec, 100);

    // Just the axe's 100 and the armor's 7 may remain, so the buff must take off exactly what it
    // last put on.
    hero.BuffManager.RemoveTimeLimitBuff();
    EXPECT_EQ(status.Addition(StatusType::Atk), 100);
    EXPECT_EQ(status.Addition(StatusType::Def), 7);
}

TEST_F(Skills, ATimedSkillEndsWhenTheNewWeaponCannotCastIt) {
    EXPECT_THAT(skills.GetRemoveSkillInfoListWhenUnequip(ItemWeaponType::Axe).skillIDs, ElementsAre());
    // Running buffs are found by class name and tree entries by skill ID, which is why the result
    // carries both lists.
    EXPECT_THAT(skills.GetRemoveSkillInfoListWhenUnequip(ItemWeaponType::Bow).classNames, ElementsAre("SkillBerserk"));
    EXPECT_THAT(skills.GetRemoveClassNameListWhenUnequip(ItemProtectorType::Shield).skillIDs, ElementsAre("guard"));
    EXPECT_THAT(skills.GetRemoveClassNameListWhenUnequip(ItemProtectorType::Boots).skillIDs, ElementsAre());
}

}  // namespace
}  // namespace zorvi
