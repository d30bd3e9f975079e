#include "engine/engine.h"

namespace engine {

void InstallEngine([[maybe_unused]] World& world) {
    // Physics

    // Animation and drawing

    // Widgets

    // Sound
}

}  // namespace engine
