#pragma once

#include "engine/core/math.h"

/// The action kit and the dungeon generator. They speak the engine's names as their own.
namespace framework {
using namespace engine;
}  // namespace framework
