#pragma once

#include "engine/scene/layers.h"
#include "framework/weapons/weapon_aim.h"

namespace framework {

/// Keeps the WeaponAim of its object on a target, which the subclass looks for a few times a second.
class AutoAim : public Component {
public:
    float scanRadius = 10;
    float scanInterval = 0.1f;
    LayerMask targetLayers;
    LayerMask obstacleLayers;
    /// From the weapon to where it looks from, for a holder that faces forward.
    Vec3 detectionOriginOffset{0};

    void Describe(Fields& fields) override;
    void OnUpdate() override;

    GameObject* Target() const { return target; }

protected:
    /// Sets or clears `target`.
    virtual bool ScanForTargets() = 0;
    virtual void DetermineRaycastOrigin() = 0;
    /// Called only with a target.
    virtual void SetAim() = 0;

    Ref<WeaponAim> weaponAim;
    Ref<GameObject> target;
    Vec3 raycastOrigin{0};

private:
    float untilScan = 0;
};

}  // namespace framework
