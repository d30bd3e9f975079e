/*
 * Makes the GPU buffer and the sieves on first use and keeps them. They are built from the
 * vertices and indices of that moment, so later changes to the mesh would not reach them.
 */
#include "engine/render/model/mesh.h"

namespace engine {

void Mesh::DrawOpaqueSeen(std::span<const FaceSieve::Sight> sights, std::vector<uint32_t>& scratch,
                          DrawStats& stats) const {
    OpaqueSieve().Sift(opaque, sights, scratch);
    if (!scratch.empty()) Buffer().DrawChosen(scratch, stats);
}

// The first call stores the sieve without a lock, so it must be over before other threads ask for
// it.
const FaceSieve& Mesh::OpaqueSieve() const {
    if (!opaqueSieve) opaqueSieve = std::make_unique<FaceSieve>(vertices, opaque);
    return *opaqueSieve;
}

const FaceSieve& Mesh::TranslucentSieve() const {
    if (!translucentSieve) translucentSieve = std::make_unique<FaceSieve>(vertices, translucent);
    return *translucentSieve;
}

// The attributes follow the order of locations 0 to 3 in the mesh program.
MeshBuffer& Mesh::Buffer() const {
    if (buffer) return *buffer;
    using enum VertexAttribute::Type;
    // NOLINTNEXTLINE(modernize-make-unique): it cannot pass a braced list on
    buffer.reset(new MeshBuffer(sizeof(MeshVertex), {{Float, 3, offsetof(MeshVertex, position)},
                                                     {SignedByte, 4, offsetof(MeshVertex, normal)},
                                                     {UnitByte, 4, offsetof(MeshVertex, color)},
                                                     {SignedByte, 4, offsetof(MeshVertex, outward)}}));
    // Opaque indices come first, and DrawTranslucent() relies on it: with 300 opaque and 60
    // translucent ones, it draws 60 from 300 on.
    std::vector<uint32_t> indices = opaque;
    indices.insert(indices.end(), translucent.begin(), translucent.end());
    buffer->Upload(std::as_bytes(std::span(vertices)), indices);
    return *buffer;
}

}  // namespace engine
