#pragma once

#include "bench.h"
#include "engine/platform/window.h"
#include "engine/render/gpu/draw_state.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace bench {

/// A window that is drawn into as the game's is. It must outlive the worlds it shows.
class Screen {
public:
    Screen() { window.Open(); }

    /// Returns when the pixels are done.
    const engine::DrawStats& Show(engine::World& world) {
        auto& renderer = world.Get<engine::Renderer>();
        renderer.DrawFrame(SCREEN);
        engine::FinishDrawing();
        return renderer.Stats();
    }

private:
    engine::Window window{{.title = "bench", .size = SCREEN}};
};

}  // namespace bench
