#pragma once

#include "framework/prelude.h"

namespace framework {

/// Gets a walker round what stands in its way: along the obstacle at full speed, and on the same side for as long as
/// it keeps running into it.
class Steering {
public:
    /// The direction to walk in. `wanted` has unit length; see CharacterMotor::BlockedNormal.
    Vec3 Steer(Vec3 wanted, Vec3 blockedNormal, float seconds);

private:
    Vec3 detour{0};
    float side = 1;
    float secondsFree = 1e3f;
};

}  // namespace framework
