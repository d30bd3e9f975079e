/*
 * Turns input into the motor's velocity and facing, and switches between Idle and Walking. Other
 * abilities change the pace through `movementSpeed`, which is scaled here each frame.
 */
#include "framework/characters/abilities/movement_ability.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/input/move_input.h"

namespace framework {

void MovementAbility::Describe(Fields& fields) {
    FIELDS(fields, walkSpeed, acceleration);
}

void MovementAbility::ProcessAbility() {
    if (IsPlayer()) input = GetWorld().GetOrEmplace<MoveInput>().Direction(GetWorld().input);
    slowLeft -= DeltaTime();

    // A character that can't act still gets a velocity: it brakes to zero at the same
    // acceleration.
    const bool free = character->CanAct() && !movementForbidden;
    const Vec3 wanted = free ? input * (movementSpeed * weaponSpeedMultiplier * Hindrance()) : Vec3(0);
    motor->velocity = Approach(motor->velocity, wanted, acceleration * DeltaTime());
    if (free && input != Vec3(0) && !motor->IsRushing()) motor->currentDirection = Normalized(input);
    UpdateState(wanted != Vec3(0));
}

void MovementAbility::UpdateState(bool moving) {
    using enum MovementState;
    MovementState& state = character->movementState;
    // Only Idle gives way to Walking, so a dash, jump or crouch keeps its state.
    if (moving && state == Idle) state = Walking;
    if (!moving && (state == Walking || state == Running)) state = Idle;
}

void MovementAbility::SlowFor(float multiplier, float seconds) {
    // A new slow replaces the old one, even a stronger or longer one.
    slowMultiplier = multiplier;
    slowLeft = seconds;
}

float MovementAbility::Hindrance() const {
    // Ground at 0.5 and a slow of 0.5 leave 0.25.
    return (contextSpeedMultipliers.empty() ? 1 : contextSpeedMultipliers.back()) * (slowLeft > 0 ? slowMultiplier : 1);
}

}  // namespace framework
