/*
 * Keeps the shader and buffer that sprite batches are drawn with. Both stay empty until the first
 * batch with something in it, so constructing a painter issues no graphics calls.
 */
#pragma once

#include <optional>

#include "engine/render/effects/sprite_batch.h"
#include "engine/render/gpu/mesh_buffer.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/view.h"

namespace engine {

/// Draws sprite batches, behind whatever solid thing is nearer.
class SpritePainter {
public:
    void Paint(const SpriteBatch& batch, const View& view, const Texture& atlas, DrawStats& stats);

private:
    void Create();

    std::optional<Shader> shader;
    std::optional<MeshBuffer> buffer;
    int worldToClip = -1;
    int rowScale = -1;
};

}  // namespace engine
