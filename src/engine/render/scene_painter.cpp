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

/// Drawn among the solids, and not among what is translucent.
bool IsSolid(const MeshDraw& draw) {
    return draw.blend == Blend::Opaque && !draw.mesh->opaque.empty();
}

}  // namespace

void ScenePainter::Paint(DrawList& list, const Texture& sprites, DrawStats& stats) {
    for (Program& program : programs) program.knowsView = false;
    run = {};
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
/// works through the bodies, and it gives the batch's threads the time to light theirs.
void ScenePainter::PaintSolids(const DrawList& list, DrawStats& stats) {
    const auto scenery = std::ranges::find_if(list.meshes, &MeshDraw::isScenery);
    batch.Start(list);
    for (const MeshDraw& draw : std::span(scenery, list.meshes.end())) PaintSolid(list, draw, Ignore, stats);
    if (scenery != list.meshes.end()) StartRasterising();
    batch.Finish();

    const std::span bodies(list.meshes.begin(), scenery);
    const bool marks = std::ranges::any_of(bodies, HasSilhouette);
    int roundStart = stats.triangles;
    for (size_t body = 0; body < bodies.size(); ++body) {
        const MeshDraw& draw = bodies[body];
        // Each pixel is left marked by the body that shows in it, unless that body has a silhouette of its own.
        const DrawState::Mark mark = !marks ? Ignore : HasSilhouette(draw) ? Erase : Leave;
        if (const int piece = batch.PieceOf(body, LitBatch::Faces::Solid); piece < 0) {
            EndRun(list, stats);
            PaintSolid(list, draw, mark, stats);
        } else {
            Join(list, piece, {false, TestAndWrite, Back, mark}, stats);
            // An outline goes round what is there.
            if (draw.outline.w > 0) {
                EndRun(list, stats);
                PaintOutline(list, draw, mark, stats);
            }
        }
        if (stats.triangles + batch.TrianglesIn(run.first, run.end) - roundStart < TRIANGLES_OF_A_ROUND) continue;
        EndRun(list, stats);
        StartRasterising();
        roundStart = stats.triangles;
    }
    EndRun(list, stats);
    // Once every body is in, nearer or farther, enclosing or not.
    for (const MeshDraw& draw : bodies)
        if (HasSilhouette(draw) && IsSolid(draw)) PaintSilhouette(list, draw, stats);
}

void ScenePainter::PaintSolid(const DrawList& list, const MeshDraw& draw, DrawState::Mark mark, DrawStats& stats) {
    if (!IsSolid(draw)) return;
    Dress(MeshShader::KindFor(draw), {false, TestAndWrite, Back, mark}, list, draw);
    DrawFronts(list, draw, stats);
    if (draw.outline.w > 0) PaintOutline(list, draw, mark, stats);
}

void ScenePainter::PaintOutline(const DrawList& list, const MeshDraw& draw, DrawState::Mark mark, DrawStats& stats) {
    Dress(MeshShader::Kind::Outline, {false, TestAndWrite, Front, mark}, list, draw);
    draw.mesh->DrawOpaque(stats);
}

/// Shows where another body hides this one: not through itself, nor through the scenery, which leave no mark.
void ScenePainter::PaintSilhouette(const DrawList& list, MeshDraw draw, DrawStats& stats) {
    draw.outline = {Vec3(draw.silhouette), 0};
    Dress(MeshShader::Kind::Outline, SILHOUETTE, list, draw);
    DrawFronts(list, draw, stats);
}

void ScenePainter::PaintTranslucent(const DrawList& list, DrawStats& stats) {
    for (size_t mesh = list.meshes.size(); mesh-- > 0;) {
        const MeshDraw& draw = list.meshes[mesh];
        if (draw.blend != Blend::Opaque && !draw.mesh->opaque.empty())
            PaintBlended(list, mesh, LitBatch::Faces::Faded, draw.blend == Blend::Add ? TRANSLUCENT : FADING, stats);
        if (!draw.mesh->translucent.empty()) PaintBlended(list, mesh, LitBatch::Faces::Clear, TRANSLUCENT, stats);
    }
    EndRun(list, stats);
}

void ScenePainter::PaintBlended(const DrawList& list, size_t mesh, LitBatch::Faces faces, DrawState state,
                                DrawStats& stats) {
    if (const int piece = batch.PieceOf(mesh, faces); piece >= 0) return Join(list, piece, state, stats);
    EndRun(list, stats);
    const MeshDraw& draw = list.meshes[mesh];
    Dress(MeshShader::KindFor(draw), state, list, draw);
    faces == LitBatch::Faces::Clear ? draw.mesh->DrawTranslucent(stats) : draw.mesh->DrawOpaque(stats);
}

void ScenePainter::Join(const DrawList& list, int piece, DrawState state, DrawStats& stats) {
    if (piece != run.end || state != run.state) {
        EndRun(list, stats);
        run = {piece, piece, state};
    }
    run.end = piece + 1;
}

void ScenePainter::EndRun(const DrawList& list, DrawStats& stats) {
    if (run.first < run.end) {
        run.state.Apply();
        Prepared(MeshShader::Kind::Lit, list).Use();
        batch.Draw(run.first, run.end, stats);
    }
    run.first = run.end;
}

/// Of the opaque faces. A GPU drops the unseen ones sooner than it could be told which they are.
void ScenePainter::DrawFronts(const DrawList& list, const MeshDraw& draw, DrawStats& stats) {
    if (!IsSoftwareRendering()) return draw.mesh->DrawOpaque(stats);
    std::optional<Frustum> frustum;
    list.SightsOf(draw, sights, frustum);
    draw.mesh->DrawOpaqueSeen(sights, seenIndices, stats);
}

void ScenePainter::Dress(MeshShader::Kind kind, DrawState state, const DrawList& list, const MeshDraw& draw) {
    if (draw.isMirrored) state.cull = state.cull == Back ? Front : Back;
    state.Apply();
    Prepared(kind, list).SetMesh(list, draw);
}

const MeshShader& ScenePainter::Prepared(MeshShader::Kind kind, const DrawList& list) {
    Program& program = programs[static_cast<size_t>(kind)];
    if (!program.shader) program.shader.emplace(kind);
    if (!std::exchange(program.knowsView, true)) program.shader->SetView(list);
    return *program.shader;
}

}  // namespace engine
