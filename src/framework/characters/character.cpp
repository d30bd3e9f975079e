/*
 * Runs a character's frame: abilities decide, the motor moves, then abilities adjust the model to
 * the result. It also holds the conditions that CanAct() sums up for them.
 */
#include "framework/characters/character.h"

#include "engine/scene/fields.h"

namespace framework {

void Character::Describe(Fields& fields) {
    FIELDS(fields, type);
    motor = &fields.Resolve<CharacterMotor>(".");
}

void Character::OnCreate() {
    // Gathered once, so an ability added later is not run.
    abilities = Object().GetAll<AbilityHooks>();
    aliveParameter = Parameter("Alive");
    aliveParameter.Set(true);
}

void Character::OnUpdate() {
    for (AbilityHooks* ability : abilities)
        if (ability->IsRunning()) ability->ProcessAbility();
    if (motor->IsRunning()) motor->Advance(DeltaTime());
    for (AbilityHooks* ability : abilities)
        if (ability->IsRunning()) ability->UpdateAnimator();
}

ConditionState Character::Condition() const {
    if (dead) return ConditionState::Dead;
    if (stunned) return ConditionState::Stunned;
    return freezes > 0 ? ConditionState::Frozen : ConditionState::Normal;
}

void Character::Die() {
    // Set before the OnDeath() calls, so an ability that lifts its stun there still leaves the
    // character Dead.
    dead = true;
    motor->EndRush();
    motor->isSolid = false;
    aliveParameter.Set(false);
    for (AbilityHooks* ability : abilities) ability->OnDeath();
}

void Character::Revive() {
    // Freezes are not cleared: one that was still held at death holds on after the revival.
    dead = false;
    motor->isSolid = true;
    aliveParameter.Set(true);
}

AnimatorParameter Character::Parameter(std::string_view name) const {
    return AnimatorParameter(Object(), name);
}

}  // namespace framework
