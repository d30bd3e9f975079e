#pragma once

#include "model/skills/skill_execute_base.h"

namespace zorvi {

enum class SkillExecuteType { Passive, Active };
enum class SkillTargetType { Player, Enemy };
enum class SkillCategoryType { Buff, Melee, Projectile, Combo_2, Combo_3, NatureRecoveryHP, NatureRecoverySP };

/// One row of the skill table, with the level that a character has learned. A copy acts on the same character.
class SkillInfo {
public:
    SkillInfo(const ModelContext& context, const TableRow& row);

    SkillInfo Clone() const { return *this; }

    const std::string& Name() const { return context->texts.Get(MultiLanguageName); }
    std::string Description() const;
    std::string GetImagePath() const;
    /// "2 / 10"
    std::string LevelString() const;

    bool IsMastered() const { return Level > 0; }
    bool IsRootSkill() const;
    bool IsPassiveSkill() const { return SkillExecuteType == zorvi::SkillExecuteType::Passive; }
    bool IsExecutablePassiveSkill() const { return IsPassiveSkill() && SkillExecuteBase->IsBuff(); }

    /// False, and no change, beyond MaxLevel. An executable passive takes effect at once.
    bool IncLevel(int delta);

    /// Pays UseSP and runs the skill at Level. Only passive skills run without a caster.
    bool Execute(SkillCaster* caster) const;
    /// Seconds for which the caster is held.
    float GetSkillExecuteSec() const { return ExecuteSec; }
    /// The cool-down after the cut by DEX, before the cuts by equipment.
    float GetSkillDelaySec() const;

    std::string ID, ParentSkillID;
    MultiLanguageString MultiLanguageName, MultiLanguageDescription;
    int UseSP;
    float ExecuteSec, BaseDelaySec;
    int Level = 0;
    int MaxLevel, NeedParentSkillLevel;
    zorvi::SkillExecuteType SkillExecuteType;
    zorvi::SkillTargetType SkillTargetType;
    bool IsCancelSkillWhenUnquip;
    std::set<ItemWeaponType> TargetWeaponType;  ///< Empty for a shield skill.
    bool IsShieldSkill = false;
    zorvi::SkillCategoryType SkillCategoryType;
    std::shared_ptr<const zorvi::SkillExecuteBase> SkillExecuteBase;
    int ComboCount = 0;  ///< 2 or 3 for a combo skill.

private:
    friend class SkillManager;

    void ReadWeapons(const TableRow& names);

    const ModelContext* context;
    SkillLinks links;
};

}  // namespace zorvi
