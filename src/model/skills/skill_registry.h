#pragma once

#include "model/skills/skill_execute_base.h"

namespace zorvi {

/// The executor that the skill table calls `className`. Throws for an unknown name.
std::shared_ptr<const SkillExecuteBase> GetSkillExecuteInstance(std::string_view className);

}  // namespace zorvi
