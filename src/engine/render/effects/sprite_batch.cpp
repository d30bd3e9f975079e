/*
 * Gathers quads as vertices and triangle indices. AddSprite turns a centre and two half axes into
 * corners, AddQuad splits four corners into two triangles, and Append joins a whole batch on.
 */
#include "engine/render/effects/sprite_batch.h"

namespace engine {

void SpriteBatch::Clear() {
    vertices.clear();
    indices.clear();
}

void SpriteBatch::Append(const SpriteBatch& other) {
    // The shift is the vertex count before the other's are added, so this loop comes first: with 4
    // here, index 0 becomes 4.
    for (const uint32_t index : other.indices) indices.push_back(static_cast<uint32_t>(vertices.size()) + index);
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void SpriteBatch::AddQuad(const std::array<Vertex, 4>& corners) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void SpriteBatch::AddSprite(Vec3 center, Vec3 right, Vec3 up, const Rect& region, Vec4 premultiplied) {
    const auto color = ToBytes(premultiplied);
    AddQuad({{{center - right + up, region.min, color},
              {center + right + up, {region.max.x, region.min.y}, color},
              {center + right - up, region.max, color},
              {center - right - up, {region.min.x, region.max.y}, color}}});
}

}  // namespace engine
