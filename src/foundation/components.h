/*
 * Offers one call that registers the foundation's component types.
 */
#pragma once

#include "engine/scene/component_registry.h"

namespace zorvi {

void RegisterFoundationComponents(engine::ComponentRegistry& registry);

}  // namespace zorvi
