/*
 * Hands the registry the component types of the skills in one call: the hero's own, those of
 * projectiles and those of ground zones. Add takes the types themselves, so their headers are
 * included here.
 */
#include "runtime/skills/components.h"

#include "runtime/skills/buff_auras.h"
#include "runtime/skills/ground_skill_without_damage.h"
#include "runtime/skills/projectile_boomerang.h"
#include "runtime/skills/spawn_ground_skill_without_damage.h"
#include "runtime/skills/spawn_skill_projectile.h"
#include "runtime/skills/zorvi_skill_caster.h"
#include "runtime/skills/zorvi_skill_projectile.h"

namespace zorvi {

void RegisterSkillComponents(ComponentRegistry& registry) {
    registry.Add<ZorviSkillCaster, BuffAuras>();
    registry.Add<SpawnSkillProjectile, ZorviSkillProjectile, ProjectileBoomerang>();
    registry.Add<SpawnGroundSkillWithoutDamage, GroundSkillWithoutDamage>();
}

}  // namespace zorvi
