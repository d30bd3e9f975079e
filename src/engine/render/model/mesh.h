#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/gpu/mesh_buffer.h"
#include "engine/render/model/face_sieve.h"

namespace engine {

struct MeshVertex {
    using Direction = glm::vec<3, int8_t>;
    /// What a length, or a glow, of 1 is stored as.
    static constexpr float UNIT = 127;

    /// Within its bone.
    Vec3 position;
    Direction normal;
    /// An index into Mesh::bones.
    int8_t bone;
    /// Premultiplied.
    glm::vec<4, uint8_t> color;
    /// The same for all faces that meet here: the way an outline grows.
    Direction outward;
    int8_t glow;

    static Direction Pack(Vec3 direction) { return glm::round(Normalized(direction) * UNIT); }
};

/// Coloured triangles on rigid bones. It is sent to the GPU when first drawn and must not change after that.
class Mesh {
public:
    /// As many as fit the uniforms that every ES 3 device has.
    static constexpr int MAX_BONES = 48;

    struct Bone {
        /// The model's node.
        int node;
        Bounds bounds;
    };

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> opaque;
    std::vector<uint32_t> translucent;
    std::vector<Bone> bones;

    int TriangleCount() const { return static_cast<int>((opaque.size() + translucent.size()) / 3); }

    void DrawOpaque(DrawStats& stats) const { Buffer().Draw(0, opaque.size(), stats); }
    /// Leaves out faces that cannot be seen. `sights` has one for each bone; `scratch` is overwritten.
    void DrawOpaqueSeen(std::span<const FaceSieve::Sight> sights, std::vector<uint32_t>& scratch,
                        DrawStats& stats) const;
    void DrawTranslucent(DrawStats& stats) const { Buffer().Draw(opaque.size(), translucent.size(), stats); }

    /// Made when first asked for.
    const FaceSieve& OpaqueSieve() const;
    const FaceSieve& TranslucentSieve() const;

private:
    MeshBuffer& Buffer() const;

    mutable std::unique_ptr<MeshBuffer> buffer;
    mutable std::unique_ptr<FaceSieve> opaqueSieve;
    mutable std::unique_ptr<FaceSieve> translucentSieve;
};

}  // namespace engine
