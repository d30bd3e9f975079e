/*
 * Points the held weapon along the movement or at the target, and shoots. Aiming is skipped when
 * the weapon has no aim.
 */
#include "framework/ai/weapon_actions.h"

namespace framework {

void AIActionAimWeaponAtMovement::PerformAction() {
    if (WeaponAim* aim = weapons->Aim()) aim->ClearAim();
}

void AIActionShoot3D::PerformAction() {
    if (WeaponAim* aim = weapons->Aim()) aim->SetCurrentAim(memory->ToTarget());
    Shoot();
}

void AIActionShoot3D::OnExitState() {
    weapons->ShootStop();
}

void AIActionShoot3D::Shoot() {
    // PerformAction asks for a shot every frame; the count lets only the first through until
    // OnEnterState resets it.
    if (shotCount > 0) return;
    weapons->ShootStart();
    ++shotCount;
}

}  // namespace framework
