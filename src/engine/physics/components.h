/*
 * Declares the call that makes the physics components known to a registry.
 */
#pragma once

#include "engine/scene/component_registry.h"

namespace engine {

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
