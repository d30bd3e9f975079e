#pragma once

#include "engine/render/effects/sprite_painter.h"
#include "engine/render/gpu/draw_state.h"
#include "engine/render/mesh_shader.h"

namespace engine {

/// Turns a DrawList into draw calls: solid faces from near to far, outlines, shadows, translucent faces from far to
/// near, then sprites. Programs are compiled when first needed.
class ScenePainter {
public:
    void Paint(DrawList& list, const Texture& sprites, DrawStats& stats);

private:
    struct Program {
        std::optional<MeshShader> shader;
        bool knowsView = false;
    };

    void PaintSolid(const DrawList& list, DrawStats& stats);
    void PaintSilhouette(const DrawList& list, MeshDraw draw, DrawStats& stats);
    void PaintTranslucent(const DrawList& list, DrawStats& stats);
    void Dress(MeshShader::Kind kind, DrawState state, const DrawList& list, const MeshDraw& draw);

    std::array<Program, 4> programs;
    SpritePainter spritePainter;
};

}  // namespace engine
