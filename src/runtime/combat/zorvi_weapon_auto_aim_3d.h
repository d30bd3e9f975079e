#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "foundation/prelude.h"
#include "framework/characters/character_motor.h"
#include "framework/weapons/auto_aim.h"

namespace zorvi {

/// Aims at the nearest target that no obstacle hides.
class ZorviWeaponAutoAim3D : public AutoAim {
public:
    /// Only so many, the nearest, are tried for a clear line.
    int OverlapMaximum = 10;

    void Describe(Fields& fields) override;
    void OnCreate() override;

protected:
    bool ScanForTargets() override;
    void DetermineRaycastOrigin() override;
    void SetAim() override;

private:
    bool IsInSight(const GameObject& candidate) const;

    Ref<CharacterMotor> motor;
    std::vector<Collider*> candidates;
};

}  // namespace zorvi
