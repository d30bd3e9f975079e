#pragma once

#include "foundation/prelude.h"
#include "framework/ai/weapon_actions.h"
#include "framework/characters/abilities/orientation_ability.h"

namespace zorvi {

/// One attack in each visit to its state. The attacker stands rooted from the wind-up until half a second after the
/// blow, and cannot begin another before the weapon has rested, whatever state it is in by then.
class ZorviAIActionShoot3D : public AIActionShoot3D {
public:
    void OnDisable() override;

protected:
    void Initialization() override;
    void Shoot() override;

private:
    Task Attack();
    Task ReleaseAfter(float seconds);
    void SetFreeze(bool isOn);

    Ref<MovementAbility> movement;
    Ref<OrientationAbility> orientation;
    Ref<Weapon> targetWeapon;
    bool canAttack = true;
};

/// Yes once the shoot action on its object has fired and the weapon is at rest again.
class ZorviAIDecisionWaitWeaponAttackFinish : public AIDecision {
public:
    bool Decide() override;

protected:
    void Initialization() override;

private:
    Ref<WeaponAbility> weapons;
    Ref<ZorviAIActionShoot3D> shoot;
};

}  // namespace zorvi
