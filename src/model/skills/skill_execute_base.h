#pragma once

#include "model/skills/skill_caster.h"
#include "model/status/buff_info_manager.h"

namespace zorvi {

/// All that skills need to know of a character's equipment.
class WeaponHolder {
public:
    virtual ItemWeaponType EquippedWeaponType() const = 0;

protected:
    ~WeaponHolder() = default;
};

/// The parts of a character that its skills read and change. The skill master has none.
struct SkillLinks {
    StatusManager* status = nullptr;
    const WeaponHolder* equipment = nullptr;
    BuffInfoManager* buffs = nullptr;

    /// Throws when a link is missing.
    void Validate() const;
};

/// One execution of a skill.
struct SkillCast {
    int level;
    int useSP;
    const SkillLinks& links;
    SkillCaster* caster;  ///< Null for a passive skill.

    /// Throws when there is none.
    SkillCaster& Caster() const;
};

/// The rule of one skill. Executors hold only constants, so every copy of a skill shares its executor.
class SkillExecuteBase {
public:
    virtual ~SkillExecuteBase() = default;

    /// Pays the SP and does the skill's work. False when it had no effect.
    virtual bool Execute(const SkillCast& cast) const;

    /// Whether it works through the character's buffs, and so can run as a passive skill.
    virtual bool IsBuff() const { return false; }
    /// Rebuilds a running buff whose values depend on the character's status.
    virtual bool UpdateBuffContents(const SkillLinks& /*links*/, int /*skillTotalSec*/, int /*level*/) const {
        return true;
    }

    std::string FeedbackName() const { return ClassName + "Feedback"; }
    /// A timed buff, shown with an icon.
    bool HasTimeLimit() const { return TotalSec > 0; }

    std::string ClassName;  ///< As the skill table names it; also the source id of its buff.
    int TotalSec = 0;
};

}  // namespace zorvi
