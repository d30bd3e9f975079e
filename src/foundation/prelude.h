#pragma once

#include "framework/prelude.h"

/// The game. It speaks the engine's and the framework's names as its own.
namespace zorvi {
using namespace engine;
using namespace framework;
}  // namespace zorvi
