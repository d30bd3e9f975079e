#pragma once

#include "engine/scene/component_registry.h"
#include "framework/prelude.h"

namespace framework {

/// The action kit: everything of the framework but the dungeon generator.
void RegisterActionComponents(ComponentRegistry& registry);

}  // namespace framework
