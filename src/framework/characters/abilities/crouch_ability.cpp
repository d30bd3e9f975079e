/*
 * Keeps a crouch as a flag that ProcessAbility() turns into a state each frame, while the crawl
 * speed goes through the shared MovementAbility.
 */
#include "framework/characters/abilities/crouch_ability.h"

#include "engine/scene/fields.h"

namespace framework {

void CrouchAbility::Describe(Fields& fields) {
    FIELDS(fields, crawlSpeed);
}

void CrouchAbility::Initialization() {
    movement = &Object().Require<MovementAbility>();
}

void CrouchAbility::ProcessAbility() {
    // A rush keeps the state it was given.
    if (!isDown || motor->IsRushing()) return;
    character->movementState = motor->velocity == Vec3(0) ? MovementState::Crouching : MovementState::Crawling;
}

void CrouchAbility::CrouchStart() {
    if (!character->CanAct()) return;
    isDown = true;
    movement->movementSpeed = crawlSpeed;
}

void CrouchAbility::CrouchStop() {
    // Without a crouch to end, this would wipe out a speed set by a run.
    if (!std::exchange(isDown, false)) return;
    movement->ResetSpeed();
    character->movementState = MovementState::Idle;
}

}  // namespace framework
