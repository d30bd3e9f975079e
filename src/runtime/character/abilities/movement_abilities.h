/*
 * Extends the framework's movement abilities so that each reports to the animator. Continuous
 * states are written as parameters in UpdateAnimator, while a dash or a change of jump phase fires
 * a trigger. The parameter members are filled in Initialization, which has to run before the first
 * update.
 */
#pragma once

#include "framework/characters/abilities/crouch_ability.h"
#include "framework/characters/abilities/dash_ability.h"
#include "framework/characters/abilities/jump_ability.h"
#include "framework/characters/abilities/run_ability.h"
#include "runtime/character/action_signal.h"

namespace zorvi {

// The framework's ways of getting about, each telling the animator in the terms of docs/characters.md.

class ZorviCharacterMovement : public MovementAbility {
public:
    void UpdateAnimator() override;

protected:
    void Initialization() override;

private:
    AnimatorParameter moving, velocityX, velocityZ;
};

class ZorviCharacterRun : public RunAbility {
public:
    void UpdateAnimator() override { sprint.Set(character->movementState == MovementState::Running); }

protected:
    void Initialization() override;

private:
    AnimatorParameter sprint;
};

class ZorviCharacterCrouch : public CrouchAbility {
public:
    void UpdateAnimator() override { crouch.Set(character->movementState == MovementState::Crouching); }

protected:
    void Initialization() override;

private:
    AnimatorParameter crouch;
};

class ZorviCharacterDash3D : public DashAbility {
public:
    void DashStart() override;
};

class ZorviCharacterJump3D : public JumpAbility {
public:
    void JumpStart() override;
    void JumpStop() override;
    void UpdateAnimator() override;

private:
    // The order is part of the animator's contract: Announce sends these as the numbers 0, 1 and
    // 2.
    enum class Phase { Landed, Started, Stopped };

    void Announce(Phase next);

    // Starting as Landed keeps a character that begins on the ground from signalling a landing.
    Phase phase = Phase::Landed;
};

}  // namespace zorvi
