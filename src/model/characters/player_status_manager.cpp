/*
 * Tracks a player character's experience, level and status points, and computes its combat values
 * from them. Experience is the source of the level: gains only move the total, and IncLevel then
 * raises the level one step at a time, hands out points and notifies the listener. The maxima and
 * combat values combine the level with stats that include additions, and the attack stat also
 * depends on the linked weapon. Loading restores points, experience and base values first, derives
 * the level, and sets HP and SP last.
 */
#include "model/characters/player_status_manager.h"

#include "foundation/co.h"
#include "foundation/zorvi_util.h"
#include "model/event.h"
#include "model/rounding.h"

namespace zorvi {
namespace {

using ZorviUtil::GetPrefsKey;

constexpr char PREFS_KEY_REMAINING_STATUS_POINT[] = "P_K_PL_REM_ST_P";
constexpr char PREFS_KEY_LEVEL[] = "P_K_PL_LV";
constexpr char PREFS_KEY_EXP[] = "P_K_PL_EXP";
constexpr char PREFS_KEY_HP[] = "P_K_PL_HP";
constexpr char PREFS_KEY_SP[] = "P_K_PL_SP";

// Write and Read loop over this one table, so both use the same key for a stat whatever the order
// of the enumerators.
constexpr std::pair<EditableStatusType, const char*> BASE_VALUE_KEYS[] = {
    {EditableStatusType::Agi, "P_K_PL_AGI"}, {EditableStatusType::Str, "P_K_PL_STR"},
    {EditableStatusType::Dex, "P_K_PL_DEX"}, {EditableStatusType::Vit, "P_K_PL_VIT"},
    {EditableStatusType::Int, "P_K_PL_INT"}, {EditableStatusType::Luk, "P_K_PL_LUK"},
};

// Both ends of the bar are divided by this, so the filled share stays right: 2,500 of 10,000
// experience becomes 0.25 of 1.
constexpr float EXP_BAR_UNIT = 10000.0f;

/// The level's base, plus a whole percent of it for each point of `stat`.
int Maximum(float factor, int64_t base, int stat) {
    // Integer division drops the part below one: base 150 with stat 7 gives 1050 / 100 = 10. A
    // factor of 1.2 then makes 1.2 * 160 = 192. The 64-bit base keeps the product from overflowing
    // an int.
    const int64_t wholeBonus = base * stat / 100;
    return RoundToInt(factor * (base + wholeBonus));
}

std::string OutOf(int64_t value, int64_t maximum) {
    return ZorviUtil::WithCommma(value) + " / " + ZorviUtil::WithCommma(maximum);
}

}  // namespace

PlayerStatusManager::PlayerStatusManager(Random& random, const GrowthTables& growth,
                                         const PlayerCharacterBaseInfo& baseInfo)
    : StatusManager(random), growth(&growth), baseInfo(&baseInfo) {
    // The base values must be set before the recovery, because maximum HP and SP depend on VIT and
    // INT.
    InitStatusPoint();
    FullRecovery();
}

// The pointers are borrowed. Their owner has to pass null here before the objects go away.
void PlayerStatusManager::SetManager(const WeaponHolder* newEquipment, const SkillManager* newSkills) {
    equipment = newEquipment;
    skills = newSkills;
}

void PlayerStatusManager::SetExp(int64_t value) {
    exp = std::min(value, growth->levels.GetMaxTotalExpValue());
}

bool PlayerStatusManager::IsLevelUP() const {
    return growth->levels.GetLevel(exp) > Level;
}

void PlayerStatusManager::IncLevel() {
    if (!IsLevelUP()) return;
    // The level is raised first, so both the points and the event belong to the new level.
    // Experience worth two levels takes two calls.
    RemainingStatusPoint += growth->levels.GetEarnStatusPoint(++Level);
    Raise(LevelUpEvent, Level);
}

void PlayerStatusManager::GiveDeathPenalty() {
    // A level that spans 1,000 costs 50. With only 30 earned within the level, the loss is cut to
    // 30, which leaves the character at the level's start.
    const int64_t loss = std::max<int64_t>(0, NeedExpValueForNextLevel() * CO::DEATH_PENALTY_RATE_EXP / 100);
    SetExp(exp - std::min(loss, ExpWithinLevel()));
}

void PlayerStatusManager::InitStatusPoint() {
    for (const auto type : EnumValues<EditableStatusType>()) SetBaseValue(type, 1);
    // Computed from the level, not by adding up what was spent, so a repeated call cannot create
    // extra points.
    RemainingStatusPoint = growth->levels.GetEarnTotalStatusPoint(Level);
}

bool PlayerStatusManager::IsInitialValue() const {
    return std::ranges::all_of(EnumValues<EditableStatusType>(), [this](auto type) { return BaseValue(type) == 1; });
}

int PlayerStatusManager::NeedStatusPointForNextValue(int currentStatusValue) const {
    return growth->costs.GetNeedStatusPointForNextValue(currentStatusValue);
}

// A step down from 10 refunds what the step from 9 to 10 cost, so going up and back down comes out
// even. A change of 0 is treated as a step down.
int PlayerStatusManager::GetChangeRemainingStatusPoint(int targetStatusValue, int changeStatusValue) const {
    return changeStatusValue > 0 ? -NeedStatusPointForNextValue(targetStatusValue)
                                 : NeedStatusPointForNextValue(targetStatusValue - 1);
}

void PlayerStatusManager::IncStatusPoint(EditableStatusType type, int incValue) {
    const int step = incValue > 0 ? 1 : -1;
    for (int left = std::abs(incValue); left > 0; --left) {
        // The price depends on the value before the step, so the points are settled first. Raising
        // 5 by 2 pays the price at 5, then the price at 6.
        RemainingStatusPoint += GetChangeRemainingStatusPoint(BaseValue(type), step);
        SetBaseValue(type, BaseValue(type) + step);
    }
}

int PlayerStatusManager::GetNatureRecoveryHPValue() const {
    const int maxHP = MaxHPwithAddition();
    // A maximum of 950 with VIT 12 gives 4.75 + 2.4 = 7.15, rounded up to 8. The skill bonus is
    // added after the rounding.
    return CeilToInt(maxHP / 200.0f + VITwithAddition() / 5.0f) +
           (skills ? skills->GetAdditionNatureRecoveryHPValue(maxHP) : 0);
}

int PlayerStatusManager::GetNatureRecoverySPValue() const {
    const int maxSP = MaxSPwithAddition();
    // SP refills at twice the share of its maximum that HP does: 300 with INT 10 gives 3 + 2 = 5.
    return CeilToInt(maxSP / 100.0f + INTwithAddition() / 5.0f) +
           (skills ? skills->GetAdditionNatureRecoverySPValue(maxSP) : 0);
}

std::string PlayerStatusManager::HPString() const {
    return OutOf(HP(), MaxHPwithAddition());
}

std::string PlayerStatusManager::SPString() const {
    return OutOf(SP(), MaxSPwithAddition());
}

std::string PlayerStatusManager::EXPString() const {
    return OutOf(ExpWithinLevel(), NeedExpValueForNextLevel());
}

float PlayerStatusManager::GetSliderMaxValueEXP() const {
    return NeedExpValueForNextLevel() / EXP_BAR_UNIT;
}

float PlayerStatusManager::GetSliderValueEXP() const {
    return ExpWithinLevel() / EXP_BAR_UNIT;
}

int PlayerStatusManager::CalcMaxHP() const {
    return Maximum(baseInfo->FacterHP, growth->levels.GetBaseHP(Level), VITwithAddition());
}

int PlayerStatusManager::CalcMaxSP() const {
    return Maximum(baseInfo->FacterSP, growth->levels.GetBaseSP(Level), INTwithAddition());
}

int PlayerStatusManager::AttackPower(int mainBase, int main, int second) const {
    // The cubic bonus uses the stat without additions: 60 gives 10 cubed / 60 = 16.7, rounded up
    // to 17. At level 20 with 70 and 25 after additions and LUK 9, the rest is 5 + 70 + 5 + 3 =
    // 83, for a total of 100.
    const float mastery = std::ceil(Cube(mainBase / 6.0f) / 60.0f);
    return RoundToInt(mastery + (Level * 0.25f + main + second / 5.0f + LUKwithAddition() / 3.0f));
}

int PlayerStatusManager::CalcATK() const {
    // A bow swaps the roles of DEX and STR. Without linked equipment the STR formula applies.
    if (equipment && equipment->EquippedWeaponType() == ItemWeaponType::Bow)
        return AttackPower(DEX(), DEXwithAddition(), STRwithAddition());
    return AttackPower(STR(), STRwithAddition(), DEXwithAddition());
}

int PlayerStatusManager::CalcMATK() const {
    return AttackPower(INT, INTwithAddition(), DEXwithAddition());
}

int PlayerStatusManager::CalcDEF() const {
    // VIT 30, level 21 and AGI 12 give 15 + 10.5 + 2.4 = 27.9, rounded to 28.
    return RoundToInt(VITwithAddition() * 0.5f + Level * 0.5f + AGIwithAddition() / 5.0f);
}

int PlayerStatusManager::CalcMDEF() const {
    return RoundToInt(INTwithAddition() * 0.5f + Level * 0.5f + VITwithAddition() / 5.0f);
}

int PlayerStatusManager::CalcHIT() const {
    // Level 10, DEX 20 and LUK 9 give 10 + 175 + 20 + 3 = 208.
    return RoundToInt(Level + 175.0f + DEXwithAddition() + LUKwithAddition() / 3.0f);
}

int PlayerStatusManager::CalcFLEE() const {
    // Level 10, AGI 20 and LUK 10 give 5 + 100 + 20 + 2 = 127.
    return RoundToInt(Level * 0.5f + 100.0f + AGIwithAddition() + LUKwithAddition() / 5.0f);
}

void PlayerStatusManager::Write(SaveWriter& out, int slot) const {
    out.Write(GetPrefsKey(PREFS_KEY_REMAINING_STATUS_POINT, slot), RemainingStatusPoint);
    // Read does not use this value, it derives the level from the experience.
    if (out.IsBackup()) out.Write(GetPrefsKey(PREFS_KEY_LEVEL, slot), Level);
    out.Write(GetPrefsKey(PREFS_KEY_EXP, slot), exp);
    for (const auto& [type, key] : BASE_VALUE_KEYS) out.Write(GetPrefsKey(key, slot), BaseValue(type));
    if (out.IsBackup()) return;
    out.Write(GetPrefsKey(PREFS_KEY_HP, slot), HP());
    out.Write(GetPrefsKey(PREFS_KEY_SP, slot), SP());
}

void PlayerStatusManager::Read(const SaveReader& in, int slot) {
    const int points =
        in.Required(GetPrefsKey(PREFS_KEY_REMAINING_STATUS_POINT, slot), growth->levels.GetEarnStatusPoint(1));
    RemainingStatusPoint = in.NotNegative(points, "status points");
    // SetExp then caps the total, so a saved value beyond the last level's start is lowered to it.
    SetExp(in.InRange<int64_t>(in.Required<int64_t>(GetPrefsKey(PREFS_KEY_EXP, slot), 0), 0, INT64_MAX, "experience"));
    for (const auto& [type, key] : BASE_VALUE_KEYS) {
        SetBaseValue(type, in.InRange(in.Required(GetPrefsKey(key, slot), 1), 1, CO::MAX_STATUS_POINT, "status value"));
    }
    // Assigned directly, so loading raises no LevelUpEvent and grants no points. It has to precede
    // the recovery, since the maxima depend on the level.
    Level = growth->levels.GetLevel(exp);

    FullRecovery();
    if (in.IsBackup()) return;
    // HP and SP are full at this point, so a missing key leaves them full, as does a backup.
    SetHP(in.Optional(GetPrefsKey(PREFS_KEY_HP, slot), HP()));
    SetSP(in.Optional(GetPrefsKey(PREFS_KEY_SP, slot), SP()));
}

}  // namespace zorvi
