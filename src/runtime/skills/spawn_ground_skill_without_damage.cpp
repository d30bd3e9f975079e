/*
 * Uses activation as a trigger: being enabled lays one zone, and switching itself off makes the
 * next activation fire again. The zone checks its setting as it is enabled, so the setting is
 * copied in between creation and activation.
 */
#include "runtime/skills/spawn_ground_skill_without_damage.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "runtime/skills/ground_skill_without_damage.h"

namespace zorvi {

void SpawnGroundSkillWithoutDamage::Describe(Fields& fields) {
    TransformSkillProjectileSpawn = Object();
    FIELDS(fields, groundSkillWithoutDamage, TransformSkillProjectileSpawn);
}

void SpawnGroundSkillWithoutDamage::OnEnable() {
    SetGroundSkill();
    Object().SetActive(false);
}

void SpawnGroundSkillWithoutDamage::SetGroundSkill() const {
    const Transform& place = TransformSkillProjectileSpawn->transform;
    GameObject& zone = GetWorld().Instantiate(groundSkillWithoutDamage, place.Position(), place.Rotation());
    // An active copy would already have been enabled without its setting.
    if (zone.IsActive()) throw std::runtime_error("GoundSkill must not be Active immediately after Instantiate.");
    zone.Require<GroundSkillWithoutDamage>().setting = setting;
    zone.SetActive(true);
}

}  // namespace zorvi
