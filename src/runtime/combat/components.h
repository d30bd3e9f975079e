/*
 * Declares the one call that registers the combat components.
 */
#pragma once

#include "engine/scene/component_registry.h"
#include "foundation/prelude.h"

namespace zorvi {

void RegisterCombatComponents(ComponentRegistry& registry);

}  // namespace zorvi
