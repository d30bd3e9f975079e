#pragma once

#include <string>

#include "engine/scene/world.h"
#include "framework/prelude.h"

namespace framework {

struct EffectPose {
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    float scale = 1;
};

/// Activates an instance of a template from the scene's pool of it. A template without a Poolable of its own is
/// switched off again after `seconds`. Null when so many are showing that one more would not be missed.
GameObject* SpawnEffect(World& world, const std::string& prefab, const EffectPose& pose, float seconds);

}  // namespace framework
