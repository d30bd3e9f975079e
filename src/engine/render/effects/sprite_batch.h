#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/ramp.h"

namespace engine {

/// Textured, unlit quads in world space, all on one atlas, for one draw call.
struct SpriteBatch {
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        /// Premultiplied.
        glm::vec<4, uint8_t> color;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    bool IsEmpty() const { return indices.empty(); }
    void Clear();
    void Append(const SpriteBatch& other);

    /// The corners in order round the quad.
    void AddQuad(const std::array<Vertex, 4>& corners);
    /// `right` and `up` reach from the centre to the edges of the picture in `region`.
    void AddSprite(Vec3 center, Vec3 right, Vec3 up, const Rect& region, Vec4 premultiplied);
};

}  // namespace engine
