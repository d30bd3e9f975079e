/*
 * Casts every active skill of the hero from its shortcut button and compares the effect with the
 * tables below. The main test walks the hero's own skill list and picks a check by class name:
 * attack, zone, heal or buff. Each check pays through CastAndPay, which notes when the button
 * should be ready again, and later calls ExpectCoolDown, which relies on that note. A second test
 * hinders the cast and checks that neither SP nor cool-down is spent.
 */
#include <gtest/gtest.h>

#include "engine/widgets/controls/button.h"
#include "framework/characters/abilities/stun_ability.h"
#include "support/skill_range.h"

namespace playtest {
namespace {

using enum ElementType;

// One expected row per attack skill. `executor` is matched against the class name of the skill's
// executor, and a row that leaves out the last value gets `goesRound` false.
struct Attack {
    const char* executor;
    ElementType element;
    bool isPhysical;
    // Grows linearly with the level: 13 at level 4 means 52 % of the hero's attack damage.
    int percentPerLevel;
    /// Whether it reaches an enemy that stands behind another, and one at the hero's back.
    bool goesOn, goesRound = false;
};

std::vector<Attack> Attacks() {
    return {{"SkillFireShot", Fire, false, 13, false},
            {"SkillEarthShot", Earth, false, 13, false},
            {"SkillIceShot", Water, false, 13, false},
            {"SkillFireBall", Fire, false, 28, false},
            {"SkillEarthBall", Earth, false, 28, false},
            {"SkillIceBall", Water, false, 28, false},
            {"SkillFireStorm", Fire, false, 45, true},
            {"SkillEarthStorm", Earth, false, 45, true},
            {"SkillIceStorm", Water, false, 45, true},
            {"SkillFireWall", Fire, false, 10, true},
            {"SkillEarthWall", Earth, false, 10, true},
            {"SkillIceWall", Water, false, 10, true},
            {"SkillFirePillar", Fire, false, 22, true},
            {"SkillEarthPillar", Earth, false, 22, true},
            {"SkillIcePillar", Water, false, 22, true},
            {"SkillFireSphere", Fire, false, 38, true, true},
            {"SkillEarthSphere", Earth, false, 38, true, true},
            {"SkillIceSphere", Water, false, 38, true, true},
            {"SkillFireWave", Fire, true, 10, true},
            {"SkillEarthWave", Earth, true, 10, true},
            {"SkillIceWave", Water, true, 10, true},
            {"SkillFireArrow", Fire, true, 25, false},
            {"SkillEarthArrow", Earth, true, 25, false},
            {"SkillIceArrow", Water, true, 25, false},
            {"SkillForceArrow", None, true, 18, false},
            {"SkillCannonArrow", None, true, 25, true},
            {"SkillBurstArrow", None, true, 32, false},
            {"SkillShieldBoomerang", None, true, 15, true},
            {"SkillShieldBash", None, true, 30, true},
            {"SkillShiningBlast", None, true, 35, true},
            {"SkillSunshineForce", None, true, 20, true, true}};
}

// The skills are learned at this level, and both the attack formula and the gains in BUFFS depend
// on it. Changing it means changing the gains too.
constexpr int LEVEL = 4;

/// What each buff adds at LEVEL.
const std::map<std::string, std::pair<StatusType, int>> BUFFS{
    {"SkillAngelBreath", {StatusType::Int, 4}},    {"SkillFortuneBreath", {StatusType::Cri, 12}},
    {"SkillHittingBreath", {StatusType::Hit, 12}}, {"SkillQuickBreath", {StatusType::Agi, 6}},
    {"SkillDodgeBreath", {StatusType::Flee, 12}},  {"SkillMagicGuard", {StatusType::Mdef, 20}}};

const std::map<std::string, BadStatusType> ZONES{{"SkillEarthBind", BadStatusType::EarthBind},
                                                 {"SkillGravityJail", BadStatusType::GravityJail}};

class EverySkill : public testing::Test, public SkillRange {
protected:
    /// Taps the skill's button, and checks what that costs.
    void CastAndPay(const SkillInfo& skill) {
        // Taken before the cast, so that the difference is exactly the skill's price.
        const int sp = Status().SP();
        Cast();
        EXPECT_EQ(Status().SP(), sp - skill.UseSP);
        EXPECT_FALSE(Body().CanAct());
        EXPECT_FALSE(IsReady());
        // Counted from the moment after the tap. ExpectCoolDown compares against it, so CastAndPay
        // must have run first.
        readyAt = GetWorld().time.now + skill.GetSkillDelaySec();
    }

    void ExpectCoolDown() {
        // Waits for the button itself rather than for the computed time, so a cool-down that ends
        // too early is caught as well as one that ends too late.
        session.RunUntil([&] { return IsReady(); }, 70);
        EXPECT_NEAR(GetWorld().time.now, readyAt, 0.1);
        EXPECT_TRUE(Body().CanAct());
    }

    void CheckAttack(const SkillInfo& skill, const Attack& attack) {
        // Two enemies stand in line ahead of the hero and one at the back, so the set of victims
        // tells how far the skill reaches: `far` answers for `goesOn`, `behind` for `goesRound`.
        const ZorviCharacter& near = Spawn({0, 0, 2.2f});
        const ZorviCharacter& far = Spawn({0, 0, 3.4f});
        const ZorviCharacter& behind = Spawn({0, 0, -3});
        session.Run(0.3f);
        const int source = attack.isPhysical ? Status().GetPhysicalAttackDamage() : Status().GetMagicalAttackDamage();
        // With an attack damage of 300, 13 % per level and level 4 this is 300 * 13 * 4 / 100 =
        // 156. The volume's lower bound is then expected near 140.4, and the tolerances leave room
        // for rounding to whole numbers.
        const double most = source * attack.percentPerLevel * LEVEL / 100.0;
        std::set<const GameObject*> victims;
        GameObject& witness = GetWorld().Create("Witness");
        // The handler refers to locals of this method, so it must not outlive the call. Its
        // subscription belongs to the witness, which is destroyed after the cool-down.
        GetWorld().events.Subscribe<DamageTaken>(witness.Add<Component>(), [&](const DamageTaken& hit) {
            const auto& volume = hit.instigator->Require<ZorviDamageOnTouch>();
            EXPECT_EQ(volume.AttackElementType, attack.element);
            EXPECT_EQ(volume.IsPhysicalDamage, attack.isPhysical);
            EXPECT_TRUE(volume.IsSkillDamage);
            EXPECT_NEAR(volume.maxDamage, most, 1);
            EXPECT_NEAR(volume.minDamage, most * 0.9, 1.5);
            EXPECT_GT(hit.damage, 0);
            // A set, since a lasting skill may hit the same enemy repeatedly and only who was hit
            // matters here.
            victims.insert(&hit.health.Object());
        });
        CastAndPay(skill);
        ExpectCoolDown();
        witness.Destroy();
        EXPECT_TRUE(victims.contains(&near.Object()));
        EXPECT_EQ(victims.contains(&far.Object()), attack.goesOn);
        EXPECT_EQ(victims.contains(&behind.Object()), attack.goesRound);
        EXPECT_FALSE(victims.contains(&Body().Object()));
        session.RunFrame();
    }

    void CheckZone(const SkillInfo& skill, BadStatusType status) {
        const ZorviCharacter& enemy = Spawn({0, 0, 3});
        session.Run(0.3f);
        CastAndPay(skill);
        session.Run(1);
        // Compares the whole set, so any further status besides the expected one fails too.
        EXPECT_EQ(enemy.StatusManager().BadStatus, std::set{status});
        ExpectCoolDown();
        EXPECT_TRUE(enemy.StatusManager().BadStatus.empty());
        // A zone holds the enemy but must not hurt it, so HP is still full when the hold is over.
        EXPECT_EQ(enemy.StatusManager().HP(), enemy.StatusManager().MaxHPwithAddition());
    }

    void CheckBuff(const SkillInfo& skill, StatusType type, int gain) {
        const std::string& name = skill.SkillExecuteBase->ClassName;
        // The aura object carries the class name of the skill, the same name under which the buff
        // is removed below.
        const GameObject& aura = *Body().TransformFeedbackRoot->FindChild("Auras/" + name);
        const int before = Status().Addition(type);
        EXPECT_FALSE(aura.IsActive());
        CastAndPay(skill);
        // The Berserk gain is a share of the attack, worked out by the caller in whole numbers, so
        // it may be off by one. The other gains must match exactly.
        EXPECT_NEAR(Status().Addition(type), before + gain, name == "SkillBerserk" ? 1 : 0);
        ExpectCoolDown();
        EXPECT_TRUE(aura.IsActive());
        // The buff outlasts the cool-down, so it is taken off by hand. The frame after it lets the
        // aura follow.
        Hero().BuffManager.RemoveBuff(name);
        session.RunFrame();
        EXPECT_FALSE(aura.IsActive());
    }

    void CheckHeal(const SkillInfo& skill) {
        Status().SetHP(1);
        CastAndPay(skill);
        EXPECT_GT(Status().HP(), 8);
        // The text has to show the HP really gained: going from 1 to 25 must read 24.
        EXPECT_EQ(Body().FindFeedback("RecoveryHPTextFeedback")->floatingText, std::to_string(Status().HP() - 1));
        ExpectCoolDown();
    }

    bool IsReady() { return script.player.Require("ButtonSkillShortcutRightArray_0").Require<Button>().interactable; }

    double readyAt = 0;
};

TEST_F(EverySkill, WorksFromItsButton) {
    const std::vector<Attack> attacks = Attacks();
    size_t cast = 0;
    for (const SkillInfo& row : Hero().SkillManager.Items) {
        if (row.IsPassiveSkill()) continue;
        const std::string& name = row.SkillExecuteBase->ClassName;
        SCOPED_TRACE(name);
        RemoveEnemies();
        session.Run(2);
        const SkillInfo& skill = Ready(row.ID, LEVEL);
        // Set after Ready and before the checks, which read the hero's attack damage or additions
        // as their starting point.
        for (const StatusType power : {StatusType::Atk, StatusType::Matk}) Status().SetAddition(power, 300);
        // Comparing a std::string with a const char* compares the text, so the pointers in the
        // table do no harm.
        if (const auto attack = std::ranges::find(attacks, name, &Attack::executor); attack != attacks.end())
            CheckAttack(skill, *attack);
        else if (ZONES.contains(name))
            CheckZone(skill, ZONES.at(name));
        else if (name == "SkillHeal")
            CheckHeal(skill);
        else if (name == "SkillBerserk")
            CheckBuff(skill, StatusType::Atk, Status().ATKwithAddition() * LEVEL / 10);
        else
            CheckBuff(skill, BUFFS.at(name).first, BUFFS.at(name).second);
        ++cast;
    }
    // Every table entry must have been cast once, plus heal and Berserk: 31 + 2 + 6 + 2 = 41. An
    // active skill in no table already fails in BUFFS.at, which throws.
    EXPECT_EQ(cast, attacks.size() + ZONES.size() + BUFFS.size() + 2);
}

TEST_F(EverySkill, ARefusalSpendsNothing) {
    const struct {
        const char *skill, *popup;
        std::function<void()> hinder;
    } cases[] = {
        {"512010", "different gear", [&] { Play("given equipped 2100000"); }},
        {"507000", "different gear", [&] { Play("given equipped 2200000"); }},
        {"513020", "Not enough SP", [&] { Status().SetSP(Hero().SkillManager.GetSkillInfo("513020")->UseSP - 1); }},
        {"505000", "stunned", [&] { Body().Object().Require<StunAbility>().StunFor(2); }},
    };
    const StatusManager& enemy = Spawn({0, 0, 2}).StatusManager();
    for (const auto& [skill, popup, hinder] : cases) {
        SCOPED_TRACE(skill);
        Ready(skill);
        // Comes after Ready, so that preparing the skill cannot undo the hindrance, and before SP
        // is read, because one case changes SP itself.
        hinder();
        const int sp = Status().SP();
        Cast();
        EXPECT_EQ(Status().SP(), sp);
        EXPECT_TRUE(IsReady());
        Play(fmt::format("expect PopupMessageCenter {}", popup));
        // Leaves time for a shot to arrive, so an enemy still at full HP shows that nothing was
        // launched.
        session.Run(4);
        EXPECT_EQ(enemy.HP(), enemy.MaxHPwithAddition());
    }
}

}  // namespace
}  // namespace playtest
