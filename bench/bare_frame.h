#pragma once

#include "bench.h"
#include "engine/render/gpu/mesh_buffer.h"
#include "engine/render/gpu/render_target.h"
#include "engine/render/gpu/shader.h"

namespace bench {

/// The yardstick for other frames: what this machine needs for 20,000 lit triangles with no engine at all.
/// It needs a graphics context.
class BareFrame {
public:
    BareFrame();

    /// Returns when the pixels are done.
    void Draw();

private:
    engine::RenderTarget target{SCREEN};
    engine::Shader shader;
    engine::MeshBuffer buffer;
};

}  // namespace bench
