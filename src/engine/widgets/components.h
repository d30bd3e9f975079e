/*
 * Declares the one call that registers the widget component types.
 */
#pragma once

#include "engine/scene/component_registry.h"

namespace engine {

void RegisterWidgetComponents(ComponentRegistry& registry);

}  // namespace engine
