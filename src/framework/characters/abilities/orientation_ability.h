#pragma once

#include "framework/characters/abilities/character_ability.h"
#include "framework/weapons/weapon_ability.h"

namespace framework {

/// Turns the model, not the character's own object: towards its way while it moves, and towards the weapon's aim
/// while it stands or attacks.
class OrientationAbility : public CharacterAbility {
public:
    Ref<GameObject> model;
    bool faceWeaponDirection = true;
    /// Degrees a second.
    float turnSpeed = 1080;

    void Describe(Fields& fields) override;
    void UpdateAnimator() override;

    /// Turns to the weapon's aim at once, as for a skill that leaves in this frame.
    void SnapToAim();

private:
    bool FacesAim() const;

    Ref<WeaponAbility> weapons;
};

}  // namespace framework
