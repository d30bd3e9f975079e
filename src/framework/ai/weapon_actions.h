#pragma once

#include "framework/ai/ai_node.h"
#include "framework/weapons/weapon_ability.h"

namespace framework {

/// Lets the held weapon point where the character goes.
class AIActionAimWeaponAtMovement : public AIAction {
public:
    void PerformAction() override;

protected:
    void Initialization() override { weapons = Need<WeaponAbility>(); }

    Ref<WeaponAbility> weapons;
};

/// Keeps the held weapon on the target, and fires it once in its state.
class AIActionShoot3D : public AIAction {
public:
    void OnEnterState() override { shotCount = 0; }
    void OnExitState() override;
    void PerformAction() override;

    int ShotCount() const { return shotCount; }

protected:
    void Initialization() override { weapons = Need<WeaponAbility>(); }
    virtual void Shoot();

    Ref<WeaponAbility> weapons;

private:
    int shotCount = 0;
};

}  // namespace framework
