/*
 * Declares the one call that registers the character component types.
 */
#pragma once

#include "engine/scene/component_registry.h"
#include "foundation/prelude.h"

namespace zorvi {

void RegisterCharacterComponents(ComponentRegistry& registry);

}  // namespace zorvi
