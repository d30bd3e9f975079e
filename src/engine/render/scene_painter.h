#pragma once

#include "engine/render/effects/sprite_painter.h"
#include "engine/render/gpu/draw_state.h"
#include "engine/render/lit_batch.h"
#include "engine/render/mesh_shader.h"

namespace engine {

/// Turns a DrawList into draw calls: solid scenery, solid bodies from near to far with their outlines, the silhouettes
/// of those that show through other bodies, shadows, translucent faces from far to near, then sprites. Without a GPU,
/// all but the solid scenery and what has a picture is lit ahead (LitBatch), and the pieces that follow one another in
/// the batch go in one draw. Programs are compiled when first needed.
class ScenePainter {
public:
    void Paint(DrawList& list, const Texture& sprites, DrawStats& stats);

private:
    struct Program {
        std::optional<MeshShader> shader;
        bool knowsView = false;
    };

    /// Pieces of the batch that follow one another, to be drawn alike.
    struct Run {
        int first = 0;
        int end = 0;
        DrawState state;
    };

    void PaintSolids(const DrawList& list, DrawStats& stats);
    void PaintSolid(const DrawList& list, const MeshDraw& draw, DrawState::Mark mark, DrawStats& stats);
    void PaintOutline(const DrawList& list, const MeshDraw& draw, DrawState::Mark mark, DrawStats& stats);
    void PaintSilhouette(const DrawList& list, MeshDraw draw, DrawStats& stats);
    void PaintTranslucent(const DrawList& list, DrawStats& stats);
    void PaintBlended(const DrawList& list, size_t mesh, LitBatch::Faces faces, DrawState state, DrawStats& stats);
    /// Adds a piece to the run, which is drawn first if the piece cannot follow on.
    void Join(const DrawList& list, int piece, DrawState state, DrawStats& stats);
    void EndRun(const DrawList& list, DrawStats& stats);
    void DrawFronts(const DrawList& list, const MeshDraw& draw, DrawStats& stats);
    void Dress(MeshShader::Kind kind, DrawState state, const DrawList& list, const MeshDraw& draw);
    /// The program of that kind, told of the list's view.
    const MeshShader& Prepared(MeshShader::Kind kind, const DrawList& list);

    std::array<Program, 5> programs;
    LitBatch batch;
    Run run;
    SpritePainter spritePainter;
    /// Kept for their memory.
    std::vector<FaceSieve::Sight> sights;
    std::vector<uint32_t> seenIndices;
};

}  // namespace engine
