/*
 * Picks a facing after the character has moved and turns the model towards it at a limited speed.
 * An aim is written into the motor's `currentDirection`, so it stays the facing once the aim is
 * gone.
 */
#include "framework/characters/abilities/orientation_ability.h"

#include "engine/scene/fields.h"

namespace framework {

void OrientationAbility::Describe(Fields& fields) {
    BIND(fields, model);
    FIELDS(fields, faceWeaponDirection, turnSpeed);
    // May be null: without a weapon ability the model just follows its way.
    weapons = Object().Get<WeaponAbility>();
}

void OrientationAbility::UpdateAnimator() {
    if (!character->CanAct()) return;
    if (FacesAim()) motor->currentDirection = weapons->AimDirection();
    const float heading = Heading(model->transform.Forward());
    const float remaining = AngleBetween(heading, Heading(motor->currentDirection));
    // At 1080 degrees a second, a frame of 1/60 s turns it by at most 18 degrees.
    if (std::abs(remaining) > 0.01f)
        model->transform.SetRotation(Turn(heading + Approach(0, remaining, turnSpeed * DeltaTime())));
}

bool OrientationAbility::FacesAim() const {
    if (!faceWeaponDirection || !weapons || motor->IsRushing()) return false;
    // A strike turns it even on the move, a mere target only in Idle.
    return weapons->IsStriking() || (weapons->HasAimTarget() && character->movementState == MovementState::Idle);
}

void OrientationAbility::SnapToAim() {
    if (weapons && weapons->HasAimTarget()) motor->currentDirection = weapons->Aim()->CurrentAim();
    model->transform.SetRotation(Turn(Heading(motor->currentDirection)));
}

}  // namespace framework
