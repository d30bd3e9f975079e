#pragma once

#include "foundation/foundation.h"

namespace zorvi {

inline constexpr const char* FIRST_SCENE = "TopScene";

/// Turns a world that has the engine into Zorvi: every layer's services and components, and no scene yet. The
/// master data begin to be read on another thread (MasterReading). `device` and `store` must outlive the world.
void InstallGame(World& world, Device& device, KeyValueStore& store, const ReleaseSettings& release);

}  // namespace zorvi
