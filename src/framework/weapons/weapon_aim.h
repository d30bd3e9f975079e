#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace framework {

/// Points a weapon: at what it is told to aim at, or else the way its holder goes.
class WeaponAim : public Component {
public:
    /// Holds until ClearAim(). Height is ignored, and so is a direction without length.
    void SetCurrentAim(Vec3 direction);
    void ClearAim() { hasTarget = false; }

    Vec3 CurrentAim() const { return currentAim; }
    bool HasTarget() const { return hasTarget; }

    /// Turns the weapon's object. Called by the holder in each frame in which the aim is free.
    void Apply(Vec3 holderDirection);

private:
    Vec3 currentAim = FORWARD;
    bool hasTarget = false;
};

}  // namespace framework
