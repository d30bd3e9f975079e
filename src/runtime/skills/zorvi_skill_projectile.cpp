#include "runtime/skills/zorvi_skill_projectile.h"

#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace zorvi {
namespace {

/// How far before and behind its middle an obstacle is felt: a physics step of the fastest projectile.
constexpr float FEELER = 0.7f;

}  // namespace

void ZorviSkillProjectile::Describe(Fields& fields) {
    Projectile::Describe(fields);
    FIELDS(fields, lingers, pointer);
}

void ZorviSkillProjectile::OnStart() {
    if (pointer) pointer->transform.SetRotation(LookRotation(direction));
}

void ZorviSkillProjectile::OnContactStay(GameObject& other) {
    if (!blockedBy.Contains(other.layer)) return;
    const Vec3 behind = GetTransform().Position() - direction * FEELER;
    if (!GetWorld().Get<Physics>().Raycast(behind, direction, 2 * FEELER, blockedBy)) return;
    if (lingers)
        speed = 0;
    else
        End();
}

}  // namespace zorvi
