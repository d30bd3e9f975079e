/*
 * Turns requests for an attack into blows and drives them frame by frame. ShootStart stores a
 * request, and ProcessAbility aims, starts a waiting request once the holder is free, advances the
 * blow and hands its speed multiplier to movement. The blow may be a follow-up rather than the
 * held weapon.
 */
#include "framework/weapons/weapon_ability.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace framework {

void WeaponAbility::Describe(Fields& fields) {
    BIND(fields, weaponAttachment);
    FIELDS(fields, projectileSpawn, bufferSeconds);
}

void WeaponAbility::Initialization() {
    movement = Object().Get<MovementAbility>();
}

void WeaponAbility::ChangeWeapon(std::string_view newWeapon, std::string weaponID) {
    // Comes first, because blow may belong to the object that is destroyed below.
    ShootStop();
    if (currentWeapon) {
        currentWeapon->Object().SetActive(false);
        currentWeapon->Object().Destroy();
    }
    currentWeapon = nullptr;
    aim = nullptr;
    if (!newWeapon.empty()) Equip(newWeapon, weaponID);
}

void WeaponAbility::Equip(std::string_view path, const std::string& weaponID) {
    GameObject& object = GetWorld().Instantiate(path, weaponAttachment);
    currentWeapon = &object.Require<Weapon>();
    aim = object.Get<WeaponAim>();
    for (Weapon* weapon : object.GetAllInChildren<Weapon>()) {
        weapon->weaponID = weaponID;
        weapon->Initialization(*character);
    }
}

void WeaponAbility::ShootStart() {
    if (currentWeapon && character->CanAct()) requestLeft = bufferSeconds;
}

void WeaponAbility::ShootStop() {
    requestLeft = 0;
    if (blow) blow->TurnOff();
    blow = nullptr;
}

void WeaponAbility::ProcessAbility() {
    if (character->Condition() == ConditionState::Stunned) ShootStop();
    if (aim && !(blow && blow->IsAimLocked())) aim->Apply(motor->currentDirection);
    StartRequestedBlow();
    if (blow) {
        // Must precede Advance, which leaves the Start state at once and would hide it from the
        // animator.
        blow->UpdateAnimator();
        blow->Advance(DeltaTime());
    }
    if (movement) movement->weaponSpeedMultiplier = SpeedMultiplier();
}

void WeaponAbility::StartRequestedBlow() {
    const bool idle = !blow || blow->State() == WeaponState::Idle;
    idleSeconds = idle ? idleSeconds + DeltaTime() : 0;
    if (requestLeft <= 0) return;
    // The request runs down even while a blow is busy. From 0.25 with frames of 0.1 it gets three
    // tries, the last one as it drops below zero.
    requestLeft -= DeltaTime();
    if (!idle || !character->CanAct() || motor->IsRushing()) return;

    requestLeft = 0;
    // With a window of 0.5, a request served after 0.3 idle seconds takes the follow-up; after
    // 0.6, or at the end of the chain, the held weapon begins again.
    blow = blow && blow->followUp && idleSeconds <= blow->comboWindow ? blow->followUp : currentWeapon;
    blow->TurnOn();
}

float WeaponAbility::SpeedMultiplier() const {
    if (!blow || blow->State() == WeaponState::Idle) return 1;
    if (blow->preventMovementWhileInUse) return 0;
    return blow->IsStriking() ? blow->strikeSpeedMultiplier : 1;
}

Vec3 WeaponAbility::AimDirection() const {
    return aim ? aim->GetTransform().Forward() : motor->currentDirection;
}

}  // namespace framework
