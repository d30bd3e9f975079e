/*
 * Declares the function that registers the audio components.
 */
#pragma once

#include "engine/scene/component_registry.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
