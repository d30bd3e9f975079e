/*
 * Runs one enemy attack as two timers side by side, one for standing rooted and one for being
 * disarmed. Shoot starts Attack, which freezes the attacker, fires after a short wait and later
 * rearms, while ReleaseAfter lifts the freeze. OnDisable does the work of both if they are cut
 * off.
 */
#include "runtime/character/ai/zorvi_ai_action_shoot_3d.h"

#include "foundation/co.h"
#include "runtime/combat/zorvi_melee_weapon.h"

namespace zorvi {
namespace {

constexpr int FRAMES_BEFORE_SHOT = 2;

}  // namespace

void ZorviAIActionShoot3D::Initialization() {
    AIActionShoot3D::Initialization();
    movement = Need<MovementAbility>();
    orientation = Need<OrientationAbility>();
}

/// Its timers end here, and would leave it rooted and disarmed for good.
void ZorviAIActionShoot3D::OnDisable() {
    // The movement is checked for null, since it is only set in Initialization.
    if (!canAttack || (movement && movement->movementForbidden)) SetFreeze(false);
    canAttack = true;
}

void ZorviAIActionShoot3D::Shoot() {
    targetWeapon = weapons->CurrentWeapon();
    if (targetWeapon && canAttack && ShotCount() == 0) StartTask(Attack());
}

Task ZorviAIActionShoot3D::Attack() {
    const auto* melee = dynamic_cast<ZorviMeleeWeapon*>(targetWeapon.Get());
    const float windUp = targetWeapon->delayBeforeUse;
    // With a wind-up of 0.4, an initial delay of 0.2 and half a second after the blow, a melee
    // attacker is released after 1.1 seconds.
    const float rootedSec = windUp + CO::FIX_SEC_AFTER_ENEMY_ATTACK + (melee ? melee->InitialDelay : 0);
    const float rearmSec = windUp + targetWeapon->timeBetweenUses;
    // A melee attacker turns no more once it is rooted, so it has to face its blow now.
    if (melee && weapons->Aim()) orientation->SnapToAim();
    SetFreeze(true);
    canAttack = false;

    co_await Frames(FRAMES_BEFORE_SHOT);
    // A task of its own, because the freeze and the rearming may end in either order.
    StartTask(ReleaseAfter(rootedSec));
    AIActionShoot3D::Shoot();
    co_await Seconds(rearmSec);
    canAttack = true;
}

Task ZorviAIActionShoot3D::ReleaseAfter(float seconds) {
    co_await Seconds(seconds);
    SetFreeze(false);
}

void ZorviAIActionShoot3D::SetFreeze(bool isOn) {
    if (targetWeapon) targetWeapon->preventAimingWhileInUse = targetWeapon->preventMovementWhileInUse = isOn;
    movement->movementForbidden = isOn;
    // Only a melee attacker stops turning; with other weapons the orientation stays enabled.
    orientation->SetEnabled(!(isOn && dynamic_cast<ZorviMeleeWeapon*>(targetWeapon.Get())));
}

void ZorviAIDecisionWaitWeaponAttackFinish::Initialization() {
    weapons = Need<WeaponAbility>();
    shoot = &Object().Require<ZorviAIActionShoot3D>();
}

bool ZorviAIDecisionWaitWeaponAttackFinish::Decide() {
    // The shot count is needed because a weapon is also at rest before its first shot.
    return shoot->ShotCount() > 0 && !weapons->IsBusy();
}

}  // namespace zorvi
