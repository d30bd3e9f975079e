#include "engine/render/scene_painter.h"

#include <ranges>

#include "engine/platform/window.h"

namespace engine {
namespace {

using enum DrawState::Depth;
using enum DrawState::Cull;
using enum DrawState::Mark;

constexpr DrawState SILHOUETTE{false, Hidden, Back, Require};
constexpr DrawState FADING{true, TestAndWrite, Back};
constexpr DrawState TRANSLUCENT{true, Test, Back};

/// Fewer triangles do not repay waking the rasteriser's threads.
constexpr int TRIANGLES_OF_A_ROUND = 7000;

bool HasSilhouette(const MeshDraw& draw) {
    return draw.silhouette.w > 0;
}

/// Undoes a bone's matrix, but for a factor of its determinant: a mirrored bone shows its backs, and one of no size
/// needs no division.
Vec4 WithinBone(Vec4 point, const Mat4& bone) {
    const Vec3 x = bone[0], y = bone[1], z = bone[2];
    const Vec3 offset = Vec3(point) - Vec3(bone[3]) * point.w;
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    return {offset * cofactors, glm::dot(x, cofactors[0]) * point.w};
}

}  // namespace

void ScenePainter::Paint(DrawList& list, const Texture& sprites, DrawStats& stats) {
    for (Program& program : programs) program.knowsView = false;
    list.lighting.KeepNearestLamps(list.Focus());
    std::ranges::sort(list.meshes, {},
                      [](const MeshDraw& draw) { return std::tuple(draw.isScenery, draw.distance, draw.firstBone); });

    PaintSolids(list, stats);
    spritePainter.Paint(list.shadows, list.view, sprites, stats);
    PaintTranslucent(list, stats);
    list.covering.Append(list.shining);
    spritePainter.Paint(list.covering, list.view, sprites, stats);
}

/// Scenery has many pixels to few triangles. Coming first, it keeps a software rasteriser's threads busy while this one
/// works through the bodies.
void ScenePainter::PaintSolids(const DrawList& list, DrawStats& stats) {
    const auto scenery = std::ranges::find_if(list.meshes, &MeshDraw::isScenery);
    for (const MeshDraw& draw : std::span(scenery, list.meshes.end())) PaintSolid(list, draw, Ignore, stats);
    if (scenery != list.meshes.end()) StartRasterising();

    auto silhouettesToCome = std::ranges::count_if(list.meshes, HasSilhouette);
    int roundStart = stats.triangles;
    for (const MeshDraw& draw : std::span(list.meshes.begin(), scenery)) {
        if (HasSilhouette(draw)) --silhouettesToCome;
        PaintSolid(list, draw, silhouettesToCome > 0 ? Leave : Ignore, stats);
        if (stats.triangles - roundStart < TRIANGLES_OF_A_ROUND) continue;
        StartRasterising();
        roundStart = stats.triangles;
    }
}

void ScenePainter::PaintSolid(const DrawList& list, const MeshDraw& draw, DrawState::Mark mark, DrawStats& stats) {
    if (draw.blend != Blend::Opaque || draw.mesh->opaque.empty()) return;
    if (HasSilhouette(draw)) PaintSilhouette(list, draw, stats);
    Dress(MeshShader::KindFor(draw), {false, TestAndWrite, Back, mark}, list, draw);
    DrawFronts(list, draw, stats);
    if (draw.outline.w <= 0) return;
    Dress(MeshShader::Kind::Outline, {false, TestAndWrite, Front, mark}, list, draw);
    draw.mesh->DrawOpaque(stats);
}

/// Only nearer bodies have left their mark so far, so it shows through those and not through itself or the scenery.
void ScenePainter::PaintSilhouette(const DrawList& list, MeshDraw draw, DrawStats& stats) {
    draw.outline = {Vec3(draw.silhouette), 0};
    Dress(MeshShader::Kind::Outline, SILHOUETTE, list, draw);
    DrawFronts(list, draw, stats);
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

/// Of the opaque faces. A GPU drops the unseen ones sooner than it could be told which they are.
void ScenePainter::DrawFronts(const DrawList& list, const MeshDraw& draw, DrawStats& stats) {
    if (!IsSoftwareRendering()) return draw.mesh->DrawOpaque(stats);
    const bool isMirrored = draw.isMirrored != (glm::determinant(glm::mat3(list.eyeToWorld)) < 0);
    const Vec4 eye = isMirrored ? -list.Viewpoint() : list.Viewpoint();
    sights.clear();
    for (size_t bone = 0; bone < draw.mesh->bones.size(); ++bone)
        sights.push_back({WithinBone(eye, list.BoneMatrix(draw, bone))});

    // Scenery reaches far past the screen's edges, as bodies seldom do.
    std::optional<Frustum> frustum;
    if (sights.size() == 1) sights.front().frustum = &frustum.emplace(list.worldToPicture * list.BoneMatrix(draw, 0));
    draw.mesh->DrawOpaqueSeen(sights, seenIndices, stats);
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
