#include "framework/characters/abilities/dash_ability.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace framework {
namespace {

/// A button that counts the same cool-down may come back a frame or two sooner; its press must not be lost.
constexpr float COOLDOWN_GRACE = 0.1f;

}  // namespace

void DashAbility::Describe(Fields& fields) {
    FIELDS(fields, distance, duration, cooldownDuration, feedback);
}

void DashAbility::Initialization() {
    movement = &Object().Require<MovementAbility>();
}

void DashAbility::ProcessAbility() {
    if (character->movementState == MovementState::Dashing && !motor->IsRushing())
        character->movementState = MovementState::Idle;
}

bool DashAbility::CanDash() const {
    return character->CanAct() && GetWorld().time.now >= readyAt;
}

void DashAbility::DashStart() {
    if (!CanDash()) return;
    readyAt = GetWorld().time.now + cooldownDuration - COOLDOWN_GRACE;
    if (movement->Movement() != Vec3(0)) motor->currentDirection = Normalized(movement->Movement());
    motor->Rush(Normalized(motor->currentDirection) * (distance * movement->Hindrance()), duration);
    character->movementState = MovementState::Dashing;
    if (feedback) feedback->Play();
}

}  // namespace framework
