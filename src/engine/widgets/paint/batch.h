#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/gpu/mesh_buffer.h"
#include "engine/render/gpu/texture.h"
#include "engine/widgets/paint/clip_region.h"

namespace engine {

/// Gathers flat shapes and draws all that follow one another on the same texture in one call. It needs a graphics
/// context from its first Flush() on.
class Batch {
public:
    struct Corner {
        Vec2 position;  ///< In pixels.
        Vec2 uv;
        Vec4 color;  ///< With alpha multiplied in.
    };

    Batch();
    ~Batch();

    /// Positions count from the bottom left of `newViewport`.
    void Begin(glm::ivec4 newViewport, DrawStats& frameStats);
    /// Without a texture the shape is plain colour, which fills faster.
    void Add(const Texture* quadTexture, const std::array<Corner, 4>& quad, const ClipRegion& clip);
    void Flush();

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        glm::u8vec4 color;
    };
    struct Programs;

    void CutOff(const HalfPlane& plane);
    void AppendPolygon(std::span<const Corner> corners);

    std::unique_ptr<Programs> programs;
    glm::ivec4 viewport{0};
    DrawStats* stats = nullptr;
    const Texture* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Corner> polygon, cutPolygon;
};

}  // namespace engine
