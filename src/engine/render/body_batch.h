#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/worker_pool.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu/mesh_buffer.h"

namespace engine {

/// Plain bodies, lit on a few threads of the processor and drawn together from one buffer. A software rasteriser would
/// light each of their corners on the game's thread, and set up each of them as a draw of its own. This lights them
/// while that thread sets up the scenery, and leaves it a draw or two. A GPU needs none of it.
class BodyBatch {
public:
    BodyBatch();
    ~BodyBatch();
    BodyBatch(const BodyBatch&) = delete;
    BodyBatch& operator=(const BodyBatch&) = delete;

    /// An opaque body of several bones, without a picture. Its outline and silhouette, if any, are the painter's. One
    /// of a single bone may be as large as a floor, and needs its fog worked out for each pixel.
    static bool Takes(const MeshDraw& draw);

    /// Begins to light the bodies that it takes, as the lighting of `list` falls on them. `bodies` and `list` must stay
    /// as they are until Finish().
    void Start(const DrawList& list, std::span<const MeshDraw> bodies);
    /// Waits for the lighting and hands it to the GPU.
    void Finish();

    /// Whether bodies[body] is among those taken.
    bool Holds(size_t body) const { return body < pieceOf.size() && pieceOf[body] >= 0; }
    /// Of those taken among bodies[first] to bodies[end - 1].
    int TrianglesIn(size_t first, size_t end) const;
    /// Draws those taken among bodies[first] to bodies[end - 1], in their order, with the program in use.
    void Draw(size_t first, size_t end, DrawStats& stats) const;

    /// A corner as it reaches the GPU: in the world, its colour premultiplied and not yet fogged.
    struct Corner {
        Vec3 world;
        Vec4 color;
    };

    /// The light that a view casts on bodies. It gives what the mesh program gives for the same corner.
    struct Light {
        void Aim(const DrawList& list);

        /// A corner of `draw`, whose bones begin at `bones`.
        Corner Shine(const MeshDraw& draw, const Vec4* bones, const MeshVertex& vertex) const;

        Vec4 viewpoint{0};
        Vec3 towardsKey{0};
        Vec3 key{0};
        Vec3 sky{0};
        Vec3 ground{0};
        Vec3 rim{0};
        std::vector<Lighting::Lamp> lamps;
    };

private:
    struct Piece {
        size_t body;
        std::vector<FaceSieve::Sight> sights;
        std::optional<Frustum> frustum;
        std::vector<uint32_t> seen;
        /// For each of the mesh's vertices, its place among `corners`, or UNSET.
        std::vector<uint32_t> places;
        /// Into the mapped corners, with firstCorner added.
        std::vector<uint32_t> indices;
        size_t firstCorner = 0;
        size_t firstIndex = 0;
    };

    void LightPiece(Piece& piece) const;
    std::span<const Piece> PiecesIn(size_t first, size_t end) const;

    WorkerPool workers;
    std::unique_ptr<MeshBuffer> buffer;
    /// The buffer's, while it is mapped.
    Corner* corners = nullptr;
    Light light;
    const DrawList* list = nullptr;
    std::span<const MeshDraw> bodies;
    /// Kept with their memory from frame to frame; only the first `pieceCount` are this frame's.
    std::vector<Piece> pieces;
    size_t pieceCount = 0;
    std::vector<int> pieceOf;
};

}  // namespace engine
