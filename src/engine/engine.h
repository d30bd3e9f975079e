#pragma once

#include "engine/scene/world.h"

namespace engine {

/// Gives `world` the engine's systems and components. None of them needs a display or a sound device.
void InstallEngine(World& world);

}  // namespace engine
