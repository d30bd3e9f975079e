#pragma once

#include "model/skills/skill_execute_base.h"

namespace zorvi {

/// Stands in the rows of skills that only count while learned, such as combos. Executing one throws.
class SkillDoNothing final : public SkillExecuteBase {
public:
    bool Execute(const SkillCast& cast) const override;
};

/// A skill that works through a buff, whose source id is the class name. By itself it changes nothing, which
/// suits the recovery bonuses: the skill manager reads those from their level.
class SkillBuffBase : public SkillExecuteBase {
public:
    bool IsBuff() const override { return true; }

protected:
    bool UseBuff(const SkillLinks& links, std::vector<StatusChangeInfo> changes, BuffTimeType timeType,
                 int seconds = 0) const;
};

/// Raises attack for as long as one type of weapon is held.
class SkillMasterBase final : public SkillBuffBase {
public:
    explicit SkillMasterBase(ItemWeaponType weaponType) : weaponType(weaponType) {}

    bool Execute(const SkillCast& cast) const override;

private:
    ItemWeaponType weaponType;
};

/// Raises some values by `perLevel` x level + `bonus`, for two minutes.
class SkillBreathBase final : public SkillBuffBase {
public:
    SkillBreathBase(std::vector<StatusType> raised, int perLevel, int bonus = 0);

    bool Execute(const SkillCast& cast) const override;

private:
    std::vector<StatusType> raised;
    int perLevel, bonus;
};

class SkillHeal final : public SkillBuffBase {
public:
    bool Execute(const SkillCast& cast) const override;
};

/// Trades all defence and a third of FLEE for a tenth more ATK a level, for two minutes.
class SkillBerserk final : public SkillBuffBase {
public:
    SkillBerserk();

    bool Execute(const SkillCast& cast) const override;
    bool UpdateBuffContents(const SkillLinks& links, int skillTotalSec, int level) const override;
};

}  // namespace zorvi
