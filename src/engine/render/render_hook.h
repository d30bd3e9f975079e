#pragma once

#include "engine/render/gpu/mesh_buffer.h"
#include "engine/render/view.h"

namespace engine {

class Camera;

/// Lets another system add its own drawing to a frame; see Renderer::AddHook. A context is current during the calls,
/// except PrepareOverlay().
class RenderHook {
public:
    virtual ~RenderHook() = default;

    /// While a context may still be being made: starts, on other threads, work that the next overlay will need.
    virtual void PrepareOverlay(glm::ivec2 /*screenSize*/) {}

    /// After a camera has drawn its scene. Its target, viewport and depth buffer are still in place. The view lies on
    /// a surface of `surfaceSize` pixels, the screen's or the target's.
    virtual void DrawAfterCamera(Camera& camera, const View& view, glm::ivec2 surfaceSize, DrawStats& stats) = 0;

    /// After all cameras. The viewport is the whole screen, of `screenSize` pixels.
    virtual void DrawOverlay(glm::ivec2 screenSize, DrawStats& stats) = 0;
};

}  // namespace engine
