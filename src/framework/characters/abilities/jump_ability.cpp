/*
 * Launches the motor off the ground and keeps the Jumping state until the motor is grounded again.
 */
#include "framework/characters/abilities/jump_ability.h"

#include "engine/scene/fields.h"

namespace framework {

void JumpAbility::Describe(Fields& fields) {
    FIELDS(fields, takeOffSpeed);
}

void JumpAbility::ProcessAbility() {
    // Launch() with a non-zero speed ends IsGrounded() at once, so a fresh jump is not mistaken
    // for a landing.
    if (character->movementState == MovementState::Jumping && motor->IsGrounded())
        character->movementState = MovementState::Idle;
}

void JumpAbility::JumpStart() {
    if (!JumpConditionsHold() || !motor->IsGrounded()) return;
    motor->Launch(takeOffSpeed);
    character->movementState = MovementState::Jumping;
}

void JumpAbility::JumpStop() {
    if (character->movementState == MovementState::Jumping) motor->Launch(0);
}

}  // namespace framework
