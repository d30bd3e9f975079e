/*
 * Translates movement states into animator parameters. Walking, running and crouching look their
 * parameters up once in Initialization and write them in UpdateAnimator, while dash and jump also
 * fire an ActionSignal.
 */
#include "runtime/character/abilities/movement_abilities.h"

namespace zorvi {

void ZorviCharacterMovement::Initialization() {
    MovementAbility::Initialization();
    moving = character->Parameter("Moving");
    velocityX = character->Parameter("Velocity X");
    velocityZ = character->Parameter("Velocity Z");
}

void ZorviCharacterMovement::UpdateAnimator() {
    using enum MovementState;
    const MovementState state = character->movementState;
    const bool isMoving = character->Condition() != ConditionState::Stunned &&
                          (state == Walking || state == Running || state == Crawling);
    moving.Set(isMoving);
    // These are switches, not speeds: X and Z are 0 and 1 while moving, and 1 and 0 otherwise.
    velocityX.Set(isMoving ? 0.0f : 1.0f);
    velocityZ.Set(isMoving ? 1.0f : 0.0f);
}

void ZorviCharacterRun::Initialization() {
    RunAbility::Initialization();
    sprint = character->Parameter("Sprint");
}

void ZorviCharacterCrouch::Initialization() {
    CrouchAbility::Initialization();
    crouch = character->Parameter("Crouch");
}

void ZorviCharacterDash3D::DashStart() {
    // Tested here as well, so that a refused dash fires no signal.
    if (!CanDash()) return;
    DashAbility::DashStart();
    ActionSignal(*character).Fire(AnimatorAction::Dash, 1);
}

void ZorviCharacterJump3D::JumpStart() {
    JumpAbility::JumpStart();
    if (JumpConditionsHold()) Announce(Phase::Started);
}

void ZorviCharacterJump3D::JumpStop() {
    JumpAbility::JumpStop();
    Announce(Phase::Stopped);
}

void ZorviCharacterJump3D::UpdateAnimator() {
    character->Parameter("Grounded").Set(motor->IsGrounded());
    // Announce sets the phase to Landed, so a landing is signalled once and not in each grounded
    // frame.
    if (phase != Phase::Landed && motor->IsGrounded()) Announce(Phase::Landed);
}

void ZorviCharacterJump3D::Announce(Phase next) {
    phase = next;
    // Sends 0, 1 or 2 for Landed, Started or Stopped, and is set before the trigger fires so that
    // both arrive together.
    character->Parameter("Jumping").Set(static_cast<int>(phase));
    ActionSignal(*character).Fire(AnimatorAction::Jump);
}

}  // namespace zorvi
