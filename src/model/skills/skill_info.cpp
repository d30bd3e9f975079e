/*
 * Turns a row of the skill table into a skill and runs it at its learned level. The row fixes
 * everything but the level and the links to a character, which SkillManager supplies. Until it has
 * done so, Execute and GetSkillDelaySec throw. The actual work is done by the executor found by
 * class name, which gets level, cost and links anew with each cast.
 */
#include "model/skills/skill_info.h"

#include "foundation/co.h"
#include "foundation/zorvi_util.h"
#include "model/skills/skill_registry.h"

namespace zorvi {
namespace {

constexpr char ALL_WEAPON_TYPE_STRING[] = "ALL";
constexpr char TARGET_TYPE_SHIELD_STRING[] = "SHIELD";

}  // namespace

SkillInfo::SkillInfo(const ModelContext& context, const TableRow& row)
    : ID(row.Text(CO::CSV_INDEX_SKILL_ID)),
      ParentSkillID(row.Text(CO::CSV_INDEX_SKILL_PARENT_SKILL_ID)),
      MultiLanguageName(row.Languages(CO::CSV_INDEX_SKILL_NAME_EN)),
      MultiLanguageDescription(row.Languages(CO::CSV_INDEX_SKILL_DESCRIPTION_EN)),
      UseSP(row.Int(CO::CSV_INDEX_SKILL_USE_SP)),
      ExecuteSec(row.Float(CO::CSV_INDEX_SKILL_EXECUTE_TIME)),
      BaseDelaySec(row.Float(CO::CSV_INDEX_SKILL_BASE_DELAY)),
      MaxLevel(row.Int(CO::CSV_INDEX_SKILL_MAX_LEVEL)),
      NeedParentSkillLevel(row.Int(CO::CSV_INDEX_SKILL_NEED_PARENT_SKILL_LEVEL)),
      SkillExecuteType(row.EnumAnyCase<zorvi::SkillExecuteType>(CO::CSV_INDEX_SKILL_EXECUTE_SKILL_TYPE)),
      SkillTargetType(row.EnumAnyCase<zorvi::SkillTargetType>(CO::CSV_INDEX_SKILL_TARGET_SKILL_TYPE)),
      IsCancelSkillWhenUnquip(ZorviUtil::Parse<bool>(row.Text(CO::CSV_INDEX_SKILL_IS_CANCEL_SKILL_WHEN_UNEQUIP))),
      SkillCategoryType(row.EnumAnyCase<zorvi::SkillCategoryType>(CO::CSV_INDEX_SKILL_CATEGORY_TYPE)),
      SkillExecuteBase(GetSkillExecuteInstance(row.Text(CO::CSV_INDEX_SKILL_EXECUTE_CLASS))),
      context(&context) {
    ReadWeapons(row.List(CO::CSV_INDEX_SKILL_WEAPON_TYPE, ','));
    // Before `::` the lookup considers only types and namespaces, so the right side names the
    // enumerator although a member shares the enumeration's name.
    if (SkillCategoryType == SkillCategoryType::Combo_2) ComboCount = 2;
    if (SkillCategoryType == SkillCategoryType::Combo_3) ComboCount = 3;
}

void SkillInfo::ReadWeapons(const TableRow& names) {
    // Only the first name is tested for the two special words; when it is one of them, the rest of
    // the list is ignored.
    const std::string first = ZorviUtil::ToUpper(names.Text(0));
    if (first == TARGET_TYPE_SHIELD_STRING) {
        IsShieldSkill = true;
    } else if (first == ALL_WEAPON_TYPE_STRING) {
        for (const ItemWeaponType type : EnumValues<ItemWeaponType>()) TargetWeaponType.insert(type);
    } else {
        for (int index = 0; index < names.Count(); ++index)
            TargetWeaponType.insert(names.EnumAnyCase<ItemWeaponType>(index));
    }
}

std::string SkillInfo::Description() const {
    return ZorviUtil::ConvertBreakMarkToBR(context->texts.Get(MultiLanguageDescription));
}

std::string SkillInfo::GetImagePath() const {
    return CO::DIR_PATH_ITEM_SKILL_IMAGE + ID;
}

std::string SkillInfo::LevelString() const {
    return fmt::format("{} / {}", Level, MaxLevel);
}

bool SkillInfo::IsRootSkill() const {
    return ParentSkillID == CO::NOT_SET_ID;
}

bool SkillInfo::IncLevel(int delta) {
    // From level 9 of 10 a delta of 2 is refused, not cut to 1. A negative delta passes this test;
    // SkillManager::ChangeLevel guards the lower end.
    if (Level + delta > MaxLevel) return false;
    Level += delta;
    // Comes after the change because Execute reads Level. A null caster is fine, as such a skill
    // works through buffs.
    if (IsExecutablePassiveSkill() && IsMastered()) Execute(nullptr);
    return true;
}

bool SkillInfo::Execute(SkillCaster* caster) const {
    links.Validate();
    // The cast holds a reference to this skill's links, so an executor must not keep it beyond the
    // call.
    return SkillExecuteBase->Execute({.level = Level, .useSP = UseSP, .links = links, .caster = caster});
}

float SkillInfo::GetSkillDelaySec() const {
    links.Validate();
    // The cut is used as a fraction: 8 seconds with a cut of 0.25 leave 6.
    return BaseDelaySec - BaseDelaySec * links.status->SkillDelayCutPercent();
}

}  // namespace zorvi
