#include "engine/render/scene_painter.h"

#include <ranges>

namespace engine {
namespace {

using enum DrawState::Depth;
using enum DrawState::Cull;

constexpr DrawState SOLID{false, TestAndWrite, Back};
constexpr DrawState HULL{false, TestAndWrite, Front};
constexpr DrawState SILHOUETTE{false, Hidden, Back};
constexpr DrawState FADING{true, TestAndWrite, Back};
constexpr DrawState TRANSLUCENT{true, Test, Back};

}  // namespace

void ScenePainter::Paint(DrawList& list, const Texture& sprites, DrawStats& stats) {
    for (Program& program : programs) program.knowsView = false;
    list.lighting.KeepNearestLamps(list.Focus());
    std::ranges::sort(list.meshes, {}, [](const MeshDraw& draw) { return std::pair(draw.distance, draw.firstBone); });

    PaintSolid(list, stats);
    spritePainter.Paint(list.shadows, list.view, sprites, stats);
    PaintTranslucent(list, stats);
    list.covering.Append(list.shining);
    spritePainter.Paint(list.covering, list.view, sprites, stats);
}

void ScenePainter::PaintSolid(const DrawList& list, DrawStats& stats) {
    for (const MeshDraw& draw : list.meshes) {
        if (draw.blend != Blend::Opaque || draw.mesh->opaque.empty()) continue;
        if (draw.silhouette.w > 0) PaintSilhouette(list, draw, stats);
        Dress(MeshShader::KindFor(draw), SOLID, list, draw);
        draw.mesh->DrawOpaque(stats);
        if (draw.outline.w <= 0) continue;
        Dress(MeshShader::Kind::Outline, HULL, list, draw);
        draw.mesh->DrawOpaque(stats);
    }
}

/// Only nearer bodies have been drawn so far, so it shows through those and not through itself or the scenery.
void ScenePainter::PaintSilhouette(const DrawList& list, MeshDraw draw, DrawStats& stats) {
    draw.outline = {Vec3(draw.silhouette), 0};
    Dress(MeshShader::Kind::Outline, SILHOUETTE, list, draw);
    draw.mesh->DrawOpaque(stats);
}

void ScenePainter::PaintTranslucent(const DrawList& list, DrawStats& stats) {
    for (const MeshDraw& draw : list.meshes | std::views::reverse) {
        if (draw.blend != Blend::Opaque && !draw.mesh->opaque.empty()) {
            Dress(MeshShader::KindFor(draw), draw.blend == Blend::Add ? TRANSLUCENT : FADING, list, draw);
            draw.mesh->DrawOpaque(stats);
        }
        if (draw.mesh->translucent.empty()) continue;
        Dress(MeshShader::KindFor(draw), TRANSLUCENT, list, draw);
        draw.mesh->DrawTranslucent(stats);
    }
}

void ScenePainter::Dress(MeshShader::Kind kind, DrawState state, const DrawList& list, const MeshDraw& draw) {
    if (draw.isMirrored) state.cull = state.cull == Back ? Front : Back;
    state.Apply();
    Program& program = programs[static_cast<size_t>(kind)];
    if (!program.shader) program.shader.emplace(kind);
    if (!std::exchange(program.knowsView, true)) program.shader->SetView(list);
    program.shader->SetMesh(list, draw);
}

}  // namespace engine
