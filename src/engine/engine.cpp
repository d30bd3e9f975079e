#include "engine/engine.h"

#include "engine/physics/components.h"
#include "engine/physics/physics.h"

namespace engine {

void InstallEngine(World& world) {
    // Physics
    world.Emplace<Physics>(world);
    RegisterPhysicsComponents(world.components);

    // Animation and drawing

    // Widgets

    // Sound
}

}  // namespace engine
