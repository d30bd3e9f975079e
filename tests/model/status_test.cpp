/*
 * Checks the numbers behind a character: derived values, levels and points, bad statuses, combat
 * and timed buffs. PlayerStatus, Combat and Buffs are three names for one fixture, which supplies
 * the hero, its status, the master tables and a scripted source of random numbers. Tests set base
 * values or additions and read the result. Where chance plays a part they first fill random.draws,
 * whose numbers the rules take from the front.
 */
#include "model/rules_fixture.h"

namespace zorvi {
namespace {

using PlayerStatus = RulesTest;
using Combat = RulesTest;
using Buffs = RulesTest;

TEST_F(PlayerStatus, DerivesItsValuesFromLevelAndStatusPoints) {
    RaiseToLevel(hero, 10);
    const int values[] = {40, 30, 5, 7, 24, 9};  // AGI, STR, DEX, VIT, INT, LUK
    // The enum's value is the index into the array, so the numbers must stand in the order of
    // EditableStatusType.
    for (const auto type : EnumValues<EditableStatusType>()) status.SetBaseValue(type, values[static_cast<int>(type)]);

    EXPECT_EQ(status.MaxHP(), 384);  // 1.5 x (240 + 16), the 16.8 cut off before the factor
    EXPECT_EQ(status.MaxSP(), 62);
    EXPECT_EQ(status.ATK(), 40);   // 3 + 36.5, to the even side
    EXPECT_EQ(status.MATK(), 32);  // 2 + 30.5
    EXPECT_EQ(status.DEF(), 16);   // 16.5
    EXPECT_EQ(status.MDEF(), 18);
    EXPECT_EQ(status.HIT(), 193);
    EXPECT_EQ(status.FLEE(), 147);
    EXPECT_EQ(status.CRI(), 4);
    EXPECT_EQ(status.ASPD(), 123);
    EXPECT_EQ(status.GetNatureRecoveryHPValue(), 4);
    EXPECT_EQ(status.GetNatureRecoverySPValue(), 6);

    hero.EquipManager.EquipItem(Give(hero, SWORD));
    EXPECT_EQ(status.GetPhysicalAttackDamage(), 133);  // (100 + 23.1) x 1.08
    EXPECT_EQ(status.WithAdditionString(StatusType::Atk), "    40  +  33");
    hero.EquipManager.EquipItem(Give(hero, BOW));
    EXPECT_EQ(status.ATK(), 18) << "a bow goes by DEX";
    // With the 123 from above, 150 more would make 273; the total is held at 200.
    status.SetAddition(StatusType::Aspd, 150);
    EXPECT_EQ(status.ASPDwithAddition(), 200);
}

TEST_F(PlayerStatus, GainsLevelsOneAtATimeAndNeverLosesOne) {
    // At a thousand a level, 2999 is enough for level 3. Two calls climb there one level at a
    // time, and the third must do nothing and give no points.
    status.IncExp(2999);
    status.IncLevel();
    EXPECT_EQ(status.Level, 2);
    status.IncLevel();
    status.IncLevel();
    EXPECT_EQ(status.Level, 3);
    EXPECT_EQ(status.RemainingStatusPoint, 15);
    EXPECT_EQ(hero.SkillManager.RemainingSkillPoint, 2);

    // The penalty is 50, a twentieth of the 1,000 this level needs: 999 falls to 949. From 2020 it
    // would reach 1970, below the level's start, so it stops at 2000.
    status.GiveDeathPenalty();
    EXPECT_EQ(status.EXPString(), "949 / 1,000");
    status.SetExp(2020);
    status.GiveDeathPenalty();
    EXPECT_EQ(status.Exp(), 2000);

    // Far more than the last level needs. The loop ends because IsLevelUP turns false at 60, where
    // nothing is left to gain.
    status.IncExp(1'000'000);
    while (status.IsLevelUP()) status.IncLevel();
    EXPECT_EQ(status.Level, 60);
    EXPECT_EQ(status.EXPString(), "0 / 0");
}

TEST_F(PlayerStatus, ALevelBeginsAtItsTotalAndAListedLevelCountsOnce) {
    const BaseStatusInfoManager& levels = masters->growth.levels;  // A thousand a level, up to 60.
    // Either side of a boundary is tried, and the largest 64-bit value must still give the last
    // level.
    const std::pair<int64_t, int> reached[] = {{0, 1}, {999, 1}, {1000, 2}, {1999, 2}, {59000, 60}, {INT64_MAX, 60}};
    for (const auto& [exp, level] : reached) EXPECT_EQ(levels.GetLevel(exp), level) << exp;
    EXPECT_EQ(levels.GetNeedExpValueForNextLevel(59), 1000);
    EXPECT_EQ(levels.GetNeedExpValueForNextLevel(60), 0);
    EXPECT_EQ(masters->growth.costs.GetNeedStatusPointForNextValue(199), 20);
    EXPECT_EQ(masters->growth.costs.GetNeedStatusPointForNextValue(200), 0) << "the cap costs nothing";

    const PlayerCharacterBaseInfoManager& characters = masters->growth.characters;
    EXPECT_EQ(characters.GetPlayerCharacterBaseInfo("100001"), nullptr);
    const auto& listed = characters.GetPlayerCharacterBaseInfo("100000")->StatusAdditionValueByLevelManager;
    // Listed levels up to the target are counted without repeats. At level 5 AGI has passed 1, 1
    // and 5, which makes 2 and not 3.
    const struct {
        int level, agi, str;
    } counts[] = {{1, 1, 0}, {4, 1, 1}, {5, 2, 1}, {500, 2, 1}};  // AGI lists 1, 1 and 5; STR lists 2.
    for (const auto& [level, agi, str] : counts) {
        const StatusAdditionValueByLevel values = listed.GetStatusValueByTargetLevel(level);
        EXPECT_EQ(std::pair(values.Agi, values.Str), std::pair(agi, str)) << level;
    }
}

TEST_F(PlayerStatus, RefundsExactlyWhatARaiseCost) {
    RaiseToLevel(hero, 10);
    // The steps cost 9 x 1 + 2 x 2 = 13 of the 50 points. Taking back three returns 2 + 2 + 1 = 5,
    // the price of those very steps, so 37 becomes 42.
    status.IncStatusPoint(EditableStatusType::Agi, 11);  // Nine steps at 1, two at 2.
    EXPECT_EQ(status.RemainingStatusPoint, 37);
    status.IncStatusPoint(EditableStatusType::Agi, -3);
    EXPECT_EQ(status.RemainingStatusPoint, 42);
    status.InitStatusPoint();
    EXPECT_TRUE(status.IsInitialValue());
    EXPECT_EQ(status.RemainingStatusPoint, 50);
}

TEST_F(PlayerStatus, BadStatusesTurnAdditionsAgainstTheirOwner) {
    using enum BadStatusType;
    status.SetAddition(StatusType::Hit, 10);
    status.SetAddition(StatusType::Flee, 10);
    // Reductions of FLEE do not add up. Darkness alone gives 61 and GravityJail alone 71, and
    // together they give the lower one, 61. Stun overrides them with 0.
    const struct {
        std::set<BadStatusType> active;
        int hit, flee;
    } cases[] = {{{Poison}, 187, 112},
                 {{Darkness}, 113, 61},
                 {{GravityJail}, 187, 71},
                 {{Darkness, GravityJail}, 113, 61},
                 {{Stun, Darkness}, 113, 0}};
    for (const auto& [active, hit, flee] : cases) {
        status.BadStatus = active;
        EXPECT_EQ(status.HITwithAddition(), hit);
        EXPECT_EQ(status.FLEEwithAddition(), flee);
    }

    // A FLEE below zero turns a penalty into a bonus; a status that is not active then counts as no change.
    status.SetAddition(StatusType::Agi, -500);  // FLEE -398
    // The lower result wins here too. Alone, either status loses to the unchanged -398; with both
    // active there is no unchanged value to choose, and -329 is left.
    const struct {
        std::set<BadStatusType> active;
        int flee;
    } negative[] = {{{Darkness}, -398}, {{GravityJail}, -398}, {{Darkness, GravityJail}, -329}};
    for (const auto& [active, flee] : negative) {
        status.BadStatus = active;
        EXPECT_EQ(status.FLEEwithAddition(), flee);
    }
}

TEST_F(PlayerStatus, AnnouncesEveryAdditionThatChangesAttackSpeed) {
    int announced = 0;
    // The listener reads the total while the change is being announced, so the new addition must
    // already be in place. If a type went unannounced, the older number would remain and differ.
    status.UpdateAspdEvent = [&] { announced = status.ASPDwithAddition(); };
    for (const StatusType type : {StatusType::Agi, StatusType::Dex, StatusType::Aspd}) {
        status.Change(type, 20);
        EXPECT_EQ(announced, status.ASPDwithAddition()) << EnumName(type);
    }
}

TEST_F(Combat, DefenceCriticalsAndElementsShapeTheDamage) {
    // Held in locals because the table below keeps references to both statuses.
    const auto toad = Enemy("toad")->StatusManager, imp = Enemy("imp")->StatusManager;
    status.VIT = 19;  // DEF 10
    status.SetAddition(StatusType::Cri, 10);
    status.SetAddition(StatusType::Mdef, 100);
    using enum ElementType;
    constexpr float HIT = 0, MISS = 99, CRITICAL = 0, PLAIN = 99;
    // The rolls are consumed in order, first for the hit and then for the critical. A miss ends
    // after one roll, and magic draws none. Base 101 shows how fractions are treated: against the
    // imp, half as much again is 151.5 and gives 151, and half is 50.5 and gives 50.
    const struct {
        const StatusManager &attacker, &target;
        ElementType element;
        bool isPhysical;
        std::deque<float> rolls;
        int base, damage;
        bool isCritical;
    } cases[] = {
        {status, *toad, None, true, {HIT, PLAIN}, 100, 31, false},
        {status, *toad, Fire, true, {HIT, CRITICAL}, 100, 100, true},
        {status, *toad, None, true, {MISS}, 100, 0, false},
        {*toad, status, None, true, {HIT, PLAIN}, 100, 90, false},
        {*toad, status, None, true, {HIT, CRITICAL}, 100, 198, true},
        {*toad, status, None, true, {HIT, CRITICAL}, 5, 0, true},
        {*toad, status, None, false, {}, 100, 50, false},
        {status, *imp, Water, false, {}, 101, 151, false},
        {status, *imp, Earth, false, {}, 101, 50, false},
        {status, *imp, Fire, false, {}, 101, 101, false},
    };
    for (const auto& fight : cases) {
        random.draws = fight.rolls;
        bool isCritical = false;
        EXPECT_EQ(
            fight.target.CalcActualDamage(isCritical, fight.attacker, fight.element, fight.base, fight.isPhysical),
            fight.damage);
        EXPECT_EQ(isCritical, fight.isCritical) << "dealing " << fight.damage;
        // A leftover number would mean that a roll was skipped, so the count of draws is checked
        // along with the damage.
        EXPECT_TRUE(random.draws.empty());
    }
}

TEST_F(Combat, EvenAHopelessAttackHitsOneTimeInTwenty) {
    status.SetAddition(StatusType::Flee, 1000);
    // The roll must lie below the chance. With a floor of 5 in 100, a 4 still hits and a 5 misses.
    random.draws = {4, 5};
    EXPECT_TRUE(status.IsHitAttack(*Enemy("toad")->StatusManager));
    EXPECT_FALSE(status.IsHitAttack(*Enemy("toad")->StatusManager));
}

TEST_F(Combat, VitalityAndResistanceBluntABadStatusAndLevelsSharpenIt) {
    const auto toad = Enemy("toad")->StatusManager;  // Ten levels above.
    status.VIT = 50;
    // Resistance brings the base chance of 40 down to 20, so 19.9 succeeds and 20.0 does not. In
    // the third call the attacker's ten levels must not lift 8 any higher, or a roll of 8.0 would
    // succeed.
    random.draws = {19.9f, 20.0f, 8.0f};
    EXPECT_TRUE(status.IsSuccessBadStatusAttack(*toad, 40, 50));
    EXPECT_FALSE(status.IsSuccessBadStatusAttack(*toad, 40, 50));
    EXPECT_FALSE(status.IsSuccessBadStatusAttack(*toad, 8, 0)) << "never above the base chance";
    EXPECT_FLOAT_EQ(status.GetBadStatusAttackDuration(*toad, 30, 50), 16.0f);
    EXPECT_FLOAT_EQ(status.GetBadStatusAttackDuration(*toad, 8, 0), 8.0f);
}

// The buffs share one source, which makes them compete for the same place instead of adding up.
BuffInfo Timed(int amount, int seconds) {
    return {{StatusChangeInfo::Fixed(StatusType::Atk, amount)}, BuffTimeType::TargetSec, seconds, "source"};
}

TEST_F(Buffs, ADrawnAmountIsTakenOffExactlyOnTheTickAfterItsLast) {
    // One number is supplied, since the amount is drawn once when the buff is used. The same 7
    // must be taken off at the end, on the eleventh tick.
    random.draws = {7};
    hero.BuffManager.UseBuff(masters->ItemManagerMaster.GetItem(TONIC)->BuffInfo);
    for (int tick = 0; tick < 10; ++tick) EXPECT_FALSE(hero.BuffManager.AdvanceBuffActiveTime(1));
    EXPECT_EQ(status.Addition(StatusType::Atk), 7);
    EXPECT_TRUE(hero.BuffManager.AdvanceBuffActiveTime(1));
    EXPECT_EQ(status.Addition(StatusType::Atk), 0);
}

TEST_F(Buffs, OnlyAnEqualOrStrongerOneReplacesARunningBuff) {
    BuffInfoManager& buffs = hero.BuffManager;
    buffs.UseBuff(Timed(10, 30));
    // The amount decides and not the time: 9 for 99 seconds loses to 10 for 30. An equal amount
    // replaces the buff and its time, and the attack stays at 10 instead of reaching 20.
    EXPECT_FALSE(buffs.UseBuff(Timed(9, 99)));
    EXPECT_EQ(buffs.Items.at(0).RemainingActiveSec, 30);
    EXPECT_TRUE(buffs.UseBuff(Timed(10, 60)));
    EXPECT_EQ(buffs.Items.at(0).RemainingActiveSec, 60);
    EXPECT_EQ(status.Addition(StatusType::Atk), 10);

    hero.EquipManager.EquipItem(Give(hero, ARMOR, 0, "life6,"));
    // Removes what runs on time. The 100 MaxHP from the armor's option belongs to the equipment
    // and must stay.
    buffs.RemoveTimeLimitBuff();
    EXPECT_EQ(status.Addition(StatusType::Atk), 0);
    EXPECT_EQ(status.Addition(StatusType::MaxHP), 100);
}

}  // namespace
}  // namespace zorvi
