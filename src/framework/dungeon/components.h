/*
 * Declares the registration of the dungeon components, for programs that use them.
 */
#pragma once

#include "engine/scene/component_registry.h"
#include "framework/prelude.h"

namespace framework {

void RegisterDungeonComponents(ComponentRegistry& registry);

}  // namespace framework
