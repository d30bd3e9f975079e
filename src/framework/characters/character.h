#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "framework/characters/animator_parameter.h"
#include "framework/characters/character_motor.h"
#include "framework/characters/character_states.h"

namespace framework {

/// What a character asks of each ability on its object. See CharacterAbility.
class AbilityHooks : public Component {
public:
    /// Every frame, before the character moves.
    virtual void ProcessAbility() {}
    /// Every frame, after it has moved.
    virtual void UpdateAnimator() {}
    virtual void OnDeath() {}
};

/// A body that acts through the abilities on its object, steered by the player or by a Brain.
class Character : public Component {
public:
    CharacterType type = CharacterType::AI;
    MovementState movementState = MovementState::Idle;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    /// Death outranks a stun, and a stun a freeze, so the end of one never lifts another.
    ConditionState Condition() const;
    bool CanAct() const { return Condition() == ConditionState::Normal; }

    /// Freezes nest: each needs its own UnFreeze().
    void Freeze() { ++freezes; }
    void UnFreeze() { freezes = std::max(0, freezes - 1); }
    void SetStunned(bool value) { stunned = value; }

    /// Called by the character's Health.
    void Die();
    void Revive();

    CharacterMotor& Motor() const { return *motor; }

    /// A parameter of the first animator in the children.
    AnimatorParameter Parameter(std::string_view name) const;

private:
    Ref<CharacterMotor> motor;
    std::vector<AbilityHooks*> abilities;
    AnimatorParameter aliveParameter;
    int freezes = 0;
    bool stunned = false;
    bool dead = false;
};

}  // namespace framework
