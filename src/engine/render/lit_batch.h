#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/worker_pool.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu/mesh_buffer.h"

namespace engine {

/// Faces of meshes, lit on a few threads of the processor and drawn from one buffer in few draws. A software
/// rasteriser would light each corner on the game's thread, and set up each mesh as a draw of its own. This lights
/// them while that thread sets up the solid scenery, which it leaves to the mesh program. A GPU needs none of it.
///
/// It takes all faces without a picture but for the solid scenery's: those of solid bodies, whose outlines and
/// silhouettes stay the painter's, and all that is translucent. Each taken set of faces is a piece, and pieces are
/// numbered in the order that the painter draws them.
class LitBatch {
public:
    /// Which faces of a mesh a piece holds, by the pass that draws them.
    enum class Faces {
        /// The opaque faces of an opaque body, drawn among the solids.
        Solid,
        /// The opaque faces of one that blends, drawn among what is translucent.
        Faded,
        /// Its translucent faces.
        Clear,
    };

    LitBatch();
    /// Waits for the lighting under way, which uses what is destroyed here.
    ~LitBatch();
    LitBatch(const LitBatch&) = delete;
    LitBatch& operator=(const LitBatch&) = delete;

    /// Begins to light what it takes of `list`, which must have been sorted, and must stay as it is, until Finish().
    void Start(const DrawList& list);
    /// Waits for the lighting and hands it to the GPU.
    void Finish();

    /// The piece that holds these faces of list.meshes[mesh], or -1 when they were not taken.
    int PieceOf(size_t mesh, Faces faces) const { return mesh < pieceOf.size() ? pieceOf[mesh][Index(faces)] : -1; }
    int TrianglesIn(int firstPiece, int endPiece) const;
    /// Draws the pieces from first to end - 1, with the program in use.
    void Draw(int firstPiece, int endPiece, DrawStats& stats) const;

    /// A corner as it reaches the GPU.
    struct Corner {
        /// In the world. w is 1 where fog is worked out for each pixel, and 0 where it was worked out here.
        Vec4 world;
        /// Premultiplied, without the fog.
        Vec4 color;
    };

    /// The light that a view casts on meshes. It gives what the mesh program gives for the same corner.
    struct Light {
        void Aim(const DrawList& list);

        /// Where a corner lies in the world.
        static Vec3 InWorld(const Vec4* bones, const MeshVertex& vertex);
        /// A corner of `draw`, whose bones begin at `bones`. `coverage` is the alpha of a face that blends by it.
        Vec4 Shine(const MeshDraw& draw, const Vec4* bones, const MeshVertex& vertex, float coverage) const;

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
        size_t mesh = 0;
        Faces faces = Faces::Solid;
        /// Into the mapped corners.
        std::vector<uint32_t> indices;
        size_t firstCorner = 0;
        size_t firstIndex = 0;
    };

    static constexpr size_t Index(Faces faces) { return static_cast<size_t>(faces); }
    /// Waits for what was started, and lets go of the buffer.
    void Abandon();
    void Take(size_t mesh, Faces faces);
    void LightPiece(Piece& piece) const;

    WorkerPool workers;
    std::unique_ptr<MeshBuffer> buffer;
    Light light;
    const DrawList* list = nullptr;
    /// The buffer's, while it is mapped.
    Corner* corners = nullptr;
    size_t cornerCount = 0;
    /// Kept with their memory from frame to frame; only the first `pieceCount` are this frame's.
    std::vector<Piece> pieces;
    int pieceCount = 0;
    std::vector<std::array<int, 3>> pieceOf;
};

}  // namespace engine
