/*
 * Raises the shared movement speed while a run is wanted, and relabels Walking as Running.
 */
#include "framework/characters/abilities/run_ability.h"

#include "engine/scene/fields.h"

namespace framework {

void RunAbility::Describe(Fields& fields) {
    FIELDS(fields, runSpeed);
}

void RunAbility::Initialization() {
    movement = &Object().Require<MovementAbility>();
}

void RunAbility::ProcessAbility() {
    // Checked every frame, because MovementAbility drops to Idle at each halt and starts again
    // with Walking.
    if (wantsToRun && character->movementState == MovementState::Walking)
        character->movementState = MovementState::Running;
}

void RunAbility::RunStart() {
    wantsToRun = true;
    // With a walk speed of 10 and a run speed of 9, the run goes at 10.
    movement->movementSpeed = std::max(runSpeed, movement->walkSpeed);
}

void RunAbility::RunStop() {
    if (!std::exchange(wantsToRun, false)) return;
    movement->ResetSpeed();
    if (character->movementState == MovementState::Running) character->movementState = MovementState::Walking;
}

}  // namespace framework
