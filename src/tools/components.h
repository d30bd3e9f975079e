/*
 * Declares the one call that registers the components of the tools.
 */
#pragma once

#include "engine/scene/component_registry.h"
#include "foundation/prelude.h"

namespace zorvi {

void RegisterToolComponents(ComponentRegistry& registry);

}  // namespace zorvi
