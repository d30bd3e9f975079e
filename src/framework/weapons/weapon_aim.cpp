/*
 * Keeps a level aim direction and turns the weapon to it, following the holder while no target is
 * set.
 */
#include "framework/weapons/weapon_aim.h"

#include "engine/scene/transform.h"

namespace framework {

void WeaponAim::SetCurrentAim(Vec3 direction) {
    const Vec3 level = Normalized(Flat(direction));
    // A purely vertical direction also ends here, keeping the previous aim.
    if (level == Vec3(0)) return;
    currentAim = level;
    hasTarget = true;
}

void WeaponAim::Apply(Vec3 holderDirection) {
    if (!hasTarget) currentAim = Normalized(holderDirection);
    GetTransform().SetRotation(Turn(Heading(currentAim)));
}

}  // namespace framework
