#pragma once

#include "framework/prelude.h"

namespace framework {

/// Gets a walker round what stands in its way: along the obstacle at full speed, and on the same side for as long as
/// it keeps running into it. One that gets nowhere, as in a corner, backs out and tries the other side.
class Steering {
public:
    /// The direction to walk in. `wanted` has unit length; see CharacterMotor::BlockedNormal.
    Vec3 Steer(Vec3 position, Vec3 wanted, Vec3 blockedNormal, float seconds);

private:
    void TakeDetour(Vec3 wanted, Vec3 blockedNormal);
    bool IsCornered(Vec3 position, float seconds);

    Vec3 detour{0};
    float side = 1;
    /// Since the detour was last renewed; negative while backing out.
    float secondsFree = 1e3f;
    Vec3 checkpoint{0};
    float secondsAtCheckpoint = 0;
};

}  // namespace framework
