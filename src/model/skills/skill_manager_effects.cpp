/*
 * Turns learned skills into effects on the character: passive buffs, combo hits and damage, and
 * extra natural recovery. Passives and timed buffs live in the buff list reached through `links`,
 * which is validated before use, while combo and recovery figures are worked out from the skill
 * levels at each call. The two unequip queries only report which skills are affected and remove
 * nothing themselves.
 */
#include "foundation/co.h"
#include "model/rounding.h"
#include "model/skills/skill_manager.h"

namespace zorvi {
namespace {

// Entries at the same index of both lists belong to one skill. Neither its level nor whether its
// buff is running is checked, so the result can name skills that are not active.
SkillsToCancel CancelledSkills(const std::vector<SkillInfo>& skills,
                               const std::function<bool(const SkillInfo&)>& isAffected) {
    SkillsToCancel cancelled;
    for (const SkillInfo& skill : skills) {
        if (!skill.SkillExecuteBase->HasTimeLimit() || !skill.IsCancelSkillWhenUnquip || !isAffected(skill)) continue;
        cancelled.classNames.push_back(skill.SkillExecuteBase->ClassName);
        cancelled.skillIDs.push_back(skill.ID);
    }
    return cancelled;
}

bool IsLearnedFor(const SkillInfo& skill, ItemWeaponType weaponType) {
    return skill.IsMastered() && skill.TargetWeaponType.contains(weaponType);
}

// Called only after a learned skill has matched the count, so a count that no learned skill offers
// never reaches the throw.
float ComboRatePerLevel(int comboCount) {
    if (comboCount == 2) return CO::SKILL_2_COMBO_DAMGE_FIX_RATE_BY_LEVEL;
    if (comboCount == 3) return CO::SKILL_3_COMBO_DAMGE_FIX_RATE_BY_LEVEL;
    throw std::runtime_error(fmt::format("Invalid combo count = {}", comboCount));
}

}  // namespace

void SkillManager::CancelExecutionPassiveSkill() {
    links.Validate();
    for (const SkillInfo& skill : Items)
        if (skill.IsExecutablePassiveSkill()) links.buffs->RemoveBuff(skill.SkillExecuteBase->ClassName);
}

void SkillManager::ExecutePassiveSkill() {
    // Cancelling covers unmastered passives too, so a skill whose points were refunded loses its
    // buff here and is not run again.
    CancelExecutionPassiveSkill();
    for (const SkillInfo& skill : Items)
        if (skill.IsExecutablePassiveSkill() && skill.IsMastered()) skill.Execute(nullptr);
}

void SkillManager::UpdateExecuteBuffSkillContents() {
    links.Validate();
    // An update takes its buff out of the list and appends a new one.
    const std::vector<BuffInfo> running = links.buffs->Items;
    for (const BuffInfo& buff : running) {
        const SkillInfo* skill = GetSkillInfoFromSkillExecuteClassName(buff.SourceID);
        // Buffs from items match no skill and are skipped, as are those without time left.
        // Rounding up keeps a remainder of 0.4 seconds from turning into a buff of 0 seconds.
        if (skill && buff.RemainingActiveSec > 0.0f)
            skill->SkillExecuteBase->UpdateBuffContents(links, CeilToInt(buff.RemainingActiveSec), skill->Level);
    }
}

SkillsToCancel SkillManager::GetRemoveSkillInfoListWhenUnequip(ItemWeaponType newWeaponType) const {
    return CancelledSkills(Items, [&](const SkillInfo& skill) {
        // Shield skills hang on the shield and not on the weapon, so the protector query below
        // answers for them.
        return !skill.IsShieldSkill && !skill.TargetWeaponType.contains(newWeaponType);
    });
}

SkillsToCancel SkillManager::GetRemoveClassNameListWhenUnequip(ItemProtectorType protectorType) const {
    if (protectorType != ItemProtectorType::Shield) return {};
    return CancelledSkills(Items, &SkillInfo::IsShieldSkill);
}

int SkillManager::GetComboCount() const {
    links.Validate();
    // Starts from the single hit that needs no skill. Learned skills for 2 and 3 hits give 3,
    // whatever their order.
    int comboCount = 1;
    for (const SkillInfo& skill : Items)
        if (IsLearnedFor(skill, links.equipment->EquippedWeaponType()))
            comboCount = std::max(comboCount, skill.ComboCount);
    return comboCount;
}

float SkillManager::GetComboDamageFixRate(ItemWeaponType weaponType, int comboCount) const {
    for (const SkillInfo& skill : Items)
        if (IsLearnedFor(skill, weaponType) && skill.ComboCount == comboCount)
            return 1.0f + skill.Level * ComboRatePerLevel(comboCount);
    return 1.0f;
}

int SkillManager::GetComboDamage(int damage, int comboCount) const {
    links.Validate();
    return FloorToInt(GetComboDamageFixRate(links.equipment->EquippedWeaponType(), comboCount) * damage);
}

int SkillManager::LearnedLevelOf(SkillCategoryType category) const {
    for (const SkillInfo& skill : Items)
        if (skill.IsMastered() && skill.SkillCategoryType == category) return skill.Level;
    return 0;
}

int SkillManager::GetAdditionNatureRecoveryHPValue(int maxHP) const {
    // Without a learned skill the level is 0 and so is the bonus. Otherwise a fraction counts as a
    // whole point: 2.1 gives 3.
    return CeilToInt(LearnedLevelOf(SkillCategoryType::NatureRecoveryHP) * CO::SKILL_NATURE_RECOVERY_HP_RATE_BY_LEVEL *
                     maxHP);
}

int SkillManager::GetAdditionNatureRecoverySPValue(int maxSP) const {
    return CeilToInt(LearnedLevelOf(SkillCategoryType::NatureRecoverySP) * CO::SKILL_NATURE_RECOVERY_SP_VALUE_BY_LEVEL *
                     maxSP);
}

}  // namespace zorvi
