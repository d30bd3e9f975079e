#pragma once

#include "engine/scene/component_registry.h"
#include "foundation/prelude.h"

namespace zorvi {

/// Every component of the layers above the engine.
void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace zorvi
