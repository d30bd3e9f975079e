/*
 * Builds the engine's systems inside a world and registers the component types that go with them,
 * one area at a time. Each system is handed the world it lives in.
 */
#include "engine/engine.h"

#include "engine/animation/components.h"
#include "engine/audio/audio.h"
#include "engine/audio/components.h"
#include "engine/physics/components.h"
#include "engine/physics/physics.h"
#include "engine/render/components.h"
#include "engine/render/renderer.h"
#include "engine/widgets/canvas_drawer.h"
#include "engine/widgets/components.h"
#include "engine/widgets/widgets.h"

namespace engine {

void InstallEngine(World& world) {
    // Physics
    world.Emplace<Physics>(world);
    // Colliders look up Physics in their world when they are enabled, so the system must exist
    // before one of them runs.
    RegisterPhysicsComponents(world.components);

    // Animation and drawing
    world.Emplace<Renderer>(world);
    RegisterRenderComponents(world.components);
    RegisterAnimationComponents(world.components);

    // Widgets
    world.Emplace<Widgets>(world);
    world.Emplace<CanvasDrawer>(world);
    RegisterWidgetComponents(world.components);

    // Sound
    world.Emplace<Audio>(world);
    RegisterAudioComponents(world.components);
}

}  // namespace engine
