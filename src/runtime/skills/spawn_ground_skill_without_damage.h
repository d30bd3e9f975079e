#pragma once

#include "engine/scene/component.h"
#include "model/skills/skill_caster.h"

namespace zorvi {

/// Lays a GroundSkillWithoutDamage each time its object is switched on, and switches it off again.
class SpawnGroundSkillWithoutDamage : public Component {
public:
    GroundSkillSetting setting;

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void SetGroundSkill() const;

    /// A template that is stored inactive, so that it has its setting before it starts.
    std::string groundSkillWithoutDamage;
    /// This object, unless it is given.
    Ref<GameObject> TransformSkillProjectileSpawn;
};

}  // namespace zorvi
