#pragma once

#include "engine/render/body_batch.h"
#include "engine/render/effects/sprite_painter.h"
#include "engine/render/gpu/draw_state.h"
#include "engine/render/mesh_shader.h"

namespace engine {

/// Turns a DrawList into draw calls: solid scenery, solid bodies from near to far with their outlines, shadows,
/// translucent faces from far to near, then sprites. Programs are compiled when first needed.
class ScenePainter {
public:
    void Paint(DrawList& list, const Texture& sprites, DrawStats& stats);

private:
    struct Program {
        std::optional<MeshShader> shader;
        bool knowsView = false;
    };

    void PaintSolids(const DrawList& list, DrawStats& stats);
    void PaintSolid(const DrawList& list, const MeshDraw& draw, DrawState::Mark mark, DrawStats& stats);
    void PaintOutline(const DrawList& list, const MeshDraw& draw, DrawState::Mark mark, DrawStats& stats);
    void PaintSilhouette(const DrawList& list, MeshDraw draw, DrawStats& stats);
    void PaintTranslucent(const DrawList& list, DrawStats& stats);
    void DrawFronts(const DrawList& list, const MeshDraw& draw, DrawStats& stats);
    void Dress(MeshShader::Kind kind, DrawState state, const DrawList& list, const MeshDraw& draw);
    /// The program of that kind, told of the list's view.
    const MeshShader& Prepared(MeshShader::Kind kind, const DrawList& list);

    std::array<Program, 5> programs;
    BodyBatch batch;
    SpritePainter spritePainter;
    /// Kept for their memory.
    std::vector<FaceSieve::Sight> sights;
    std::vector<uint32_t> seenIndices;
};

}  // namespace engine
