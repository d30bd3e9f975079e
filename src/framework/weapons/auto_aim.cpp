/*
 * Scans for a target at intervals but aims at it, or clears the aim, on every update.
 */
#include "framework/weapons/auto_aim.h"

#include "engine/scene/fields.h"

namespace framework {

void AutoAim::Describe(Fields& fields) {
    FIELDS(fields, scanRadius, scanInterval, targetLayers, obstacleLayers, detectionOriginOffset);
    weaponAim = &fields.Resolve<WeaponAim>(".");
}

void AutoAim::OnUpdate() {
    // Comes before the scan, which may look from this point.
    DetermineRaycastOrigin();
    untilScan -= DeltaTime();
    if (untilScan <= 0) {
        untilScan = scanInterval;
        ScanForTargets();
    }
    if (target)
        SetAim();
    else
        weaponAim->ClearAim();
}

}  // namespace framework
