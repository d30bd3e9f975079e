#pragma once

#include "engine/platform/input.h"
#include "engine/platform/window.h"

namespace engine {

/// Moves what happened to the window into `input`, and shows or hides the keyboard as `input.textTarget` asks.
/// Answers false once the player has closed the window.
bool PumpEvents(const Window& window, Input& input);

}  // namespace engine
