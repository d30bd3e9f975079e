#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bounds.h"

namespace engine {

struct MeshVertex;

/// Picks the triangles of a mesh that a view may see. A software rasteriser lights every corner before it finds a face
/// turned away or off the screen; this finds most of them in a fraction of that time.
class FaceSieve {
public:
    /// A view, within the space of one bone.
    struct Sight {
        /// The eye, or with w = 0 the way towards it. Negated, it sees the backs of faces; all zero, it sees none.
        Vec4 eye;
        /// Null when all is taken to be on the screen.
        const Frustum* frustum = nullptr;
    };

    FaceSieve(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices);

    /// Fills `seen` with some of the `indices` that the sieve was made from, in order. Each bone has its sight.
    void Sift(std::span<const uint32_t> indices, std::span<const Sight> sights, std::vector<uint32_t>& seen) const;

private:
    /// Triangles that follow one another on one bone.
    struct Run {
        size_t bone;
        size_t first;
        size_t end;
        Bounds bounds;
    };

    std::vector<Vec4> planes;
    std::vector<Run> runs;
};

}  // namespace engine
