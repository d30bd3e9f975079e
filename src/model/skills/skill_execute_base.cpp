/*
 * Checks what a cast depends on and charges its SP, the step that derived executors run first
 * through the base Execute.
 */
#include "model/skills/skill_execute_base.h"

namespace zorvi {

void SkillLinks::Validate() const {
    if (!status) throw std::runtime_error("already init player status manager");
    if (!equipment) throw std::runtime_error("already init player equip manager");
    if (!buffs) throw std::runtime_error("already init player buff info manager");
}

SkillCaster& SkillCast::Caster() const {
    if (!caster) throw std::runtime_error("Active skill has no caster");
    return *caster;
}

bool SkillExecuteBase::Execute(const SkillCast& cast) const {
    // A skill without a cost leaves the status untouched.
    if (cast.useSP > 0) cast.links.status->Change(StatusType::SP, -cast.useSP);
    return true;
}

}  // namespace zorvi
