#pragma once

#include "model/skills/skill_info.h"

namespace zorvi {

enum class JobType { Novice };

/// Timed skills that an equipment change ends.
struct SkillsToCancel {
    std::vector<std::string> classNames;  ///< The source ids of their buffs.
    std::vector<std::string> skillIDs;
};

/// The skills of one character, or the skill master, with the rules of the skill tree.
class SkillManager final : public SaveData {
public:
    static std::string GetSkillFilePath(JobType jobType);
    /// Throws unless every skill has an id of its own and stands directly after its parent.
    void LoadFromFile(const ModelContext& context, const Table& table);
    void SetManager(const SkillLinks& newLinks);

    /// A working copy. It acts on the same character, so its passives show there.
    SkillManager Clone() const;
    /// Takes over the other's points and skills, and keeps its own links.
    void Assign(const SkillManager& other);

    /// Null when there is none.
    SkillInfo* GetSkillInfo(std::string_view skillID);
    const SkillInfo* GetSkillInfo(std::string_view skillID) const;
    const SkillInfo* GetSkillInfoFromSkillExecuteClassName(std::string_view className) const;

    // Points and the tree. `decidedLevel` is the confirmed level, below which points cannot be taken back.

    int GetUsedSkillPoint() const;
    void LevelUpEvent(int currentLevel);
    bool CanIncLevel(std::string_view skillID, int delta) const;
    bool CanDecLevel(std::string_view skillID, int delta, int decidedLevel) const;
    bool ChangeLevel(std::string_view skillID, int delta, int decidedLevel);
    /// Refunds every skill whose parent has fallen below what it needs.
    void ReCalcSkillLevel();
    /// Refunds everything.
    void InitSkillPoint();

    // Passives and running buffs.

    void ExecutePassiveSkill();
    void CancelExecutionPassiveSkill();
    /// Brings running buffs that depend on the status up to date.
    void UpdateExecuteBuffSkillContents();
    /// The timed skills that cannot be used with the weapon now held.
    SkillsToCancel GetRemoveSkillInfoListWhenUnequip(ItemWeaponType newWeaponType) const;
    /// The timed shield skills, when the slot that changed is the shield's.
    SkillsToCancel GetRemoveClassNameListWhenUnequip(ItemProtectorType protectorType) const;

    // Bonuses.

    /// Hits in the attack chain of the weapon held: 1 to 3.
    int GetComboCount() const;
    float GetComboDamageFixRate(ItemWeaponType weaponType, int comboCount) const;
    int GetComboDamage(int damage, int comboCount) const;
    int GetAdditionNatureRecoveryHPValue(int maxHP) const;
    int GetAdditionNatureRecoverySPValue(int maxSP) const;

    void Write(SaveWriter& out, int slot) const override;
    void Read(const SaveReader& in, int slot) override;

    int RemainingSkillPoint = 0;
    /// In tree order. Pointers into it last until the next Assign.
    std::vector<SkillInfo> Items;

private:
    const SkillInfo& Require(std::string_view skillID) const;
    bool HasParentLevel(const SkillInfo& skill) const;
    int LearnedLevelOf(SkillCategoryType category) const;
    void Refund(SkillInfo& skill);

    SkillLinks links;
};

}  // namespace zorvi
