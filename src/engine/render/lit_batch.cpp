#include "engine/render/lit_batch.h"

#include <algorithm>
#include <thread>

#include "engine/platform/window.h"
#include "engine/render/mesh_shader.h"

namespace engine {
namespace {

constexpr uint32_t UNSET = ~uint32_t{0};

/// What lighting a piece needs only while it goes on. Each thread keeps its own, with its memory.
struct Scratch {
    std::vector<FaceSieve::Sight> sights;
    std::optional<Frustum> frustum;
    std::vector<uint32_t> seen;
    /// For each of the mesh's vertices, its place among the corners, or UNSET.
    std::vector<uint32_t> places;
};

thread_local Scratch scratch;

/// Enough to light the meshes before the scenery is set up, and few enough to leave the rasteriser its threads.
size_t WorkerCount() {
    return std::clamp<size_t>(std::thread::hardware_concurrency() / 4, 1, 4);
}

}  // namespace

LitBatch::LitBatch() : workers(WorkerCount()) {}

LitBatch::~LitBatch() {
    Abandon();
}

void LitBatch::Abandon() {
    workers.Wait();
    if (buffer) buffer->Unmap();
}

void LitBatch::Start(const DrawList& drawList) {
    // A frame that failed after its start may have left its lighting behind.
    Abandon();
    list = &drawList;
    const std::vector<MeshDraw>& meshes = drawList.meshes;
    pieceOf.assign(meshes.size(), {-1, -1, -1});
    pieceCount = 0;
    cornerCount = 0;
    if (!IsSoftwareRendering()) return;
    for (size_t mesh = 0; mesh < meshes.size(); ++mesh) {
        const MeshDraw& draw = meshes[mesh];
        if (!draw.isScenery && draw.blend == Blend::Opaque && !draw.texture && !draw.mesh->opaque.empty())
            Take(mesh, Faces::Solid);
    }
    // As the painter goes: from far to near, and the opaque faces of each before its translucent ones.
    for (size_t mesh = meshes.size(); mesh-- > 0;) {
        const MeshDraw& draw = meshes[mesh];
        if (draw.texture) continue;
        if (draw.blend != Blend::Opaque && !draw.mesh->opaque.empty()) Take(mesh, Faces::Faded);
        if (!draw.mesh->translucent.empty()) Take(mesh, Faces::Clear);
    }
    if (pieceCount == 0) return;

    light.Aim(drawList);
    if (!buffer) {
        using enum VertexAttribute::Type;
        // NOLINTNEXTLINE(modernize-make-unique): it cannot pass a braced list on
        buffer.reset(
            new MeshBuffer(sizeof(Corner), {{Float, 4, offsetof(Corner, world)}, {Float, 4, offsetof(Corner, color)}}));
    }
    // Each piece has room for all of its mesh's corners, and uses those that are seen.
    corners = reinterpret_cast<Corner*>(buffer->MapVertices(cornerCount * sizeof(Corner)).data());
    workers.Start(static_cast<size_t>(pieceCount), [this](size_t piece) { LightPiece(pieces[piece]); });
}

void LitBatch::Take(size_t mesh, Faces faces) {
    const Mesh& shown = *list->meshes[mesh].mesh;
    // Made here, as the threads would race to make a sieve that two bodies share.
    faces == Faces::Clear ? shown.TranslucentSieve() : shown.OpaqueSieve();
    if (pieces.size() == static_cast<size_t>(pieceCount)) pieces.emplace_back();
    Piece& piece = pieces[static_cast<size_t>(pieceCount)];
    piece.mesh = mesh;
    piece.faces = faces;
    piece.firstCorner = cornerCount;
    pieceOf[mesh][Index(faces)] = pieceCount++;
    cornerCount += shown.vertices.size();
}

void LitBatch::Finish() {
    if (pieceCount == 0) return;
    workers.Wait();
    const std::span<Piece> taken = std::span(pieces).first(static_cast<size_t>(pieceCount));
    size_t indexCount = 0;
    for (Piece& piece : taken) {
        piece.firstIndex = indexCount;
        indexCount += piece.indices.size();
    }
    uint32_t* indices = buffer->MapIndices(indexCount).data();
    for (const Piece& piece : taken) indices = std::ranges::copy(piece.indices, indices).out;
    buffer->Unmap();
}

int LitBatch::TrianglesIn(int firstPiece, int endPiece) const {
    if (firstPiece >= endPiece) return 0;
    const Piece& last = pieces[static_cast<size_t>(endPiece - 1)];
    return static_cast<int>(
        (last.firstIndex + last.indices.size() - pieces[static_cast<size_t>(firstPiece)].firstIndex) / 3);
}

void LitBatch::Draw(int firstPiece, int endPiece, DrawStats& stats) const {
    if (const int triangles = TrianglesIn(firstPiece, endPiece); triangles > 0)
        buffer->Draw(pieces[static_cast<size_t>(firstPiece)].firstIndex, static_cast<size_t>(triangles) * 3, stats);
}

/// Sieves the faces as the painter would, then lights each corner that is left, once.
void LitBatch::LightPiece(Piece& piece) const {
    const MeshDraw& draw = list->meshes[piece.mesh];
    const Mesh& mesh = *draw.mesh;
    const bool isClear = piece.faces == Faces::Clear;
    list->SightsOf(draw, scratch.sights, scratch.frustum);
    (isClear ? mesh.TranslucentSieve() : mesh.OpaqueSieve())
        .Sift(isClear ? mesh.translucent : mesh.opaque, scratch.sights, scratch.seen);

    const Vec4* bones = &list->bones[draw.firstBone];
    // As the mesh program has it: fog at the corners of a body, and for each pixel of a mesh that may be as large as a
    // floor.
    const float fogByPixel = mesh.bones.size() > 1 ? 0.0f : 1.0f;
    const float coverage = draw.blend == Blend::Add ? 0.0f : 1.0f;
    scratch.places.assign(mesh.vertices.size(), UNSET);
    piece.indices.resize(scratch.seen.size());
    Corner* const room = corners + piece.firstCorner;
    auto next = static_cast<uint32_t>(piece.firstCorner);
    // A mirrored mesh's faces are wound the other way, which the painter would undo by culling the other side.
    constexpr std::array<size_t, 3> AS_THEY_ARE{0, 1, 2}, TURNED{0, 2, 1};
    const std::array<size_t, 3>& order = draw.isMirrored ? TURNED : AS_THEY_ARE;
    for (size_t index = 0; index < scratch.seen.size(); ++index) {
        const uint32_t vertex = scratch.seen[index];
        uint32_t& place = scratch.places[vertex];
        if (place == UNSET) {
            place = next++;
            const MeshVertex& shown = mesh.vertices[vertex];
            room[place - piece.firstCorner] = {Vec4(Light::InWorld(bones, shown), fogByPixel),
                                               light.Shine(draw, bones, shown, coverage)};
        }
        piece.indices[index - index % 3 + order[index % 3]] = place;
    }
}

void LitBatch::Light::Aim(const DrawList& list) {
    const Lighting& lighting = list.lighting;
    viewpoint = list.Viewpoint();
    towardsKey = lighting.towardsKey;
    key = lighting.key * MeshShader::KEY_SHARE;
    sky = lighting.sky;
    ground = lighting.ground;
    rim = lighting.rim;
    lamps.assign(lighting.lamps.begin(), lighting.lamps.end());
}

Vec3 LitBatch::Light::InWorld(const Vec4* bones, const MeshVertex& vertex) {
    const Vec4* bone = bones + static_cast<size_t>(vertex.bone) * DrawList::VECTORS_PER_BONE;
    const Vec4 position(vertex.position, 1);
    return {glm::dot(position, bone[0]), glm::dot(position, bone[1]), glm::dot(position, bone[2])};
}

/// The mesh program's lighting, step for step.
Vec4 LitBatch::Light::Shine(const MeshDraw& draw, const Vec4* bones, const MeshVertex& vertex, float coverage) const {
    const Vec4* bone = bones + static_cast<size_t>(vertex.bone) * DrawList::VECTORS_PER_BONE;
    const Vec3 world = InWorld(bones, vertex);
    const Vec3 stored(vertex.normal);
    const Vec3 normal = glm::normalize(
        Vec3(glm::dot(stored, Vec3(bone[0])), glm::dot(stored, Vec3(bone[1])), glm::dot(stored, Vec3(bone[2]))));

    Vec3 received = glm::mix(ground, sky, normal.y * 0.5f + 0.5f) + key * std::max(glm::dot(normal, towardsKey), 0.0f);
    for (const Lighting::Lamp& lamp : lamps) {
        const Vec3 towards = (lamp.position - world) * (1 / lamp.range);
        const float near = std::max(1 - glm::dot(towards, towards), 0.0f);
        if (near > 0) received += lamp.color * (near * near * Clamp01(0.45f + 2 * glm::dot(normal, towards)));
    }

    const Vec4 paint = Vec4(vertex.color) / 255.0f;
    const float edge = 1 - std::abs(glm::dot(normal, glm::normalize(Vec3(viewpoint) - world * viewpoint.w)));
    const Vec4 tint = draw.tint.Rgba();
    const Vec3 base = Vec3(paint) * Vec3(tint);
    Vec3 lit = base * received + rim * (base + 0.3f * paint.a) * (edge * edge * edge);
    lit = glm::mix(lit, base, static_cast<float>(vertex.glow) / MeshVertex::UNIT);
    lit += Vec3(draw.innerGlow) * (paint.a * Clamp01((edge - 1) / draw.innerGlow.w + 0.8f));
    lit = glm::mix(lit, Vec3(draw.flash) * paint.a, draw.flash.a);
    return Vec4(lit, paint.a * coverage) * (tint.a * bone[3].x);
}

}  // namespace engine
