#pragma once

#include <vector>

#include "framework/characters/abilities/character_ability.h"

namespace framework {

/// Walks where the player's input, or SetMovement(), points.
class MovementAbility : public CharacterAbility {
public:
    float walkSpeed = 6;
    /// The speed in force: the walk speed, unless the character runs or crawls.
    float movementSpeed = 6;
    /// Units a second, each second.
    float acceleration = 70;
    bool movementForbidden = false;
    /// What the weapon in use leaves of the speed.
    float weaponSpeedMultiplier = 1;
    /// Pushed by the ground the character stands on. The last one counts.
    std::vector<float> contextSpeedMultipliers;

    void Describe(Fields& fields) override;
    void ProcessAbility() override;

    /// On the ground plane; a length below 1 is slower. It holds until set again.
    void SetMovement(Vec3 direction) { input = direction; }
    Vec3 Movement() const { return input; }

    void SetWalkSpeed(float speed) { walkSpeed = movementSpeed = speed; }
    void ResetSpeed() { movementSpeed = walkSpeed; }
    void SlowFor(float multiplier, float seconds);

    /// What the ground and SlowFor() leave of the speed.
    float Hindrance() const;

protected:
    void Initialization() override { ResetSpeed(); }

private:
    void UpdateState(bool moving);

    Vec3 input{0};
    float slowMultiplier = 1;
    float slowLeft = 0;
};

}  // namespace framework
