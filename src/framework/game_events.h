#pragma once

#include "framework/prelude.h"

namespace framework {

// Published on the world's event bus.

/// The player's character has been placed.
struct SpawnComplete {};

/// The player now steers another character.
struct CharacterSwap {};

struct CameraShake {
    /// The largest offset, in world units.
    float strength = 0;
    float seconds = 0;
};

}  // namespace framework
