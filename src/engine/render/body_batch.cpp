/*
 * Lights opaque bodies on worker threads when the renderer is a software one, and draws them from
 * one shared buffer. Start chooses the bodies, gives each a piece with its own range of mapped
 * corners, and sets the workers going. Finish waits for them, packs the pieces' indices one after
 * another and unmaps the buffer. After that Draw and TrianglesIn can serve a range of bodies. On a
 * GPU no piece is made, so Finish returns at once and Holds is false for each body.
 */
#include "engine/render/body_batch.h"

#include <algorithm>
#include <array>
#include <thread>

#include "engine/platform/window.h"
#include "engine/render/mesh_shader.h"

namespace engine {
namespace {

constexpr uint32_t UNSET = ~uint32_t{0};

/// Enough to light the bodies before the scenery is set up, and few enough to leave the rasteriser its threads.
size_t WorkerCount() {
    // hardware_concurrency may be 0 when unknown, which gives one worker; 8 gives 2, and 16 or
    // more give 4.
    return std::clamp<size_t>(std::thread::hardware_concurrency() / 4, 1, 4);
}

}  // namespace

BodyBatch::BodyBatch() : workers(WorkerCount()) {}

BodyBatch::~BodyBatch() = default;

bool BodyBatch::Takes(const MeshDraw& draw) {
    return !draw.isScenery && draw.blend == Blend::Opaque && !draw.texture && draw.mesh->bones.size() > 1 &&
           !draw.mesh->opaque.empty();
}

void BodyBatch::Start(const DrawList& drawList, std::span<const MeshDraw> shown) {
    list = &drawList;
    bodies = shown;
    pieceOf.assign(shown.size(), -1);
    pieceCount = 0;
    if (!IsSoftwareRendering()) return;
    size_t room = 0;
    for (size_t body = 0; body < shown.size(); ++body) {
        if (!Takes(shown[body])) continue;
        const Mesh& mesh = *shown[body].mesh;
        // Made here, as the threads would race to make a sieve that two bodies share.
        mesh.Sieve();
        if (pieces.size() == pieceCount) pieces.emplace_back();
        pieces[pieceCount].body = body;
        // Meshes of 100 and 50 vertices start at 0 and 100, so workers write to separate ranges
        // and need no lock.
        pieces[pieceCount].firstCorner = room;
        pieceOf[body] = static_cast<int>(pieceCount++);
        room += mesh.vertices.size();
    }
    if (pieceCount == 0) return;
    light.Aim(drawList);
    if (!buffer) {
        using enum VertexAttribute::Type;
        // NOLINTNEXTLINE(modernize-make-unique): it cannot pass a braced list on
        buffer.reset(
            new MeshBuffer(sizeof(Corner), {{Float, 3, offsetof(Corner, world)}, {Float, 4, offsetof(Corner, color)}}));
    }
    // Each piece has room for all of its mesh's corners, and uses those that are seen.
    corners = reinterpret_cast<Corner*>(buffer->MapVertices(room * sizeof(Corner)).data());
    workers.Start(pieceCount, [this](size_t piece) { LightPiece(pieces[piece]); });
}

void BodyBatch::Finish() {
    if (pieceCount == 0) return;
    workers.Wait();
    size_t indexCount = 0;
    for (Piece& piece : std::span(pieces).first(pieceCount)) {
        // Pieces of 30 and 12 indices begin at 0 and 30, which lets neighbouring pieces share one
        // draw.
        piece.firstIndex = indexCount;
        indexCount += piece.indices.size();
    }
    uint32_t* indices = buffer->MapIndices(indexCount).data();
    for (const Piece& piece : std::span(pieces).first(pieceCount))
        indices = std::ranges::copy(piece.indices, indices).out;
    buffer->Unmap();
}

std::span<const BodyBatch::Piece> BodyBatch::PiecesIn(size_t first, size_t end) const {
    const auto pieceAtOrAfter = [&](size_t body) {
        while (body < end && !Holds(body)) ++body;
        return body < end ? static_cast<size_t>(pieceOf[body]) : pieceCount;
    };
    // Pieces follow the order of the bodies. With pieceOf {-1, 0, -1, 1}, bodies 2 to 3 start at
    // piece 1 and end before piece 2.
    const size_t from = pieceAtOrAfter(first);
    size_t to = from;
    while (to < pieceCount && pieces[to].body < end) ++to;
    return std::span(pieces).subspan(from, to - from);
}

int BodyBatch::TrianglesIn(size_t first, size_t end) const {
    int triangles = 0;
    for (const Piece& piece : PiecesIn(first, end)) triangles += static_cast<int>(piece.indices.size() / 3);
    return triangles;
}

void BodyBatch::Draw(size_t first, size_t end, DrawStats& stats) const {
    const std::span<const Piece> drawn = PiecesIn(first, end);
    if (drawn.empty()) return;
    const size_t last = drawn.back().firstIndex + drawn.back().indices.size();
    buffer->Draw(drawn.front().firstIndex, last - drawn.front().firstIndex, stats);
}

/// Sieves the body as the painter would, then lights each corner that is left, once.
void BodyBatch::LightPiece(Piece& piece) const {
    const MeshDraw& draw = bodies[piece.body];
    const Mesh& mesh = *draw.mesh;
    const Vec4* bones = &list->bones[draw.firstBone];
    list->SightsOf(draw, piece.sights, piece.frustum);
    mesh.Sieve().Sift(mesh.opaque, piece.sights, piece.seen);

    piece.places.assign(mesh.vertices.size(), UNSET);
    piece.indices.resize(piece.seen.size());
    Corner* const room = corners + piece.firstCorner;
    auto next = static_cast<uint32_t>(piece.firstCorner);
    // A mirrored body's faces are wound the other way, which the painter would undo by culling the other side.
    constexpr std::array<size_t, 3> AS_THEY_ARE{0, 1, 2}, TURNED{0, 2, 1};
    const std::array<size_t, 3>& order = draw.isMirrored ? TURNED : AS_THEY_ARE;
    for (size_t index = 0; index < piece.seen.size(); ++index) {
        const uint32_t vertex = piece.seen[index];
        uint32_t& place = piece.places[vertex];
        if (place == UNSET) {
            place = next++;
            // Places count from the start of the buffer, room from this piece: with firstCorner
            // 100 the first corner has place 100 and goes to room[0].
            room[place - piece.firstCorner] = light.Shine(draw, bones, mesh.vertices[vertex]);
        }
        // In a mirrored body index 4 is written to 3 + 2 = 5, so a triangle a, b, c becomes a, c,
        // b.
        piece.indices[index - index % 3 + order[index % 3]] = place;
    }
}

void BodyBatch::Light::Aim(const DrawList& list) {
    const Lighting& lighting = list.lighting;
    viewpoint = list.Viewpoint();
    towardsKey = lighting.towardsKey;
    key = lighting.key * MeshShader::KEY_SHARE;
    sky = lighting.sky;
    ground = lighting.ground;
    rim = lighting.rim;
    lamps.assign(lighting.lamps.begin(), lighting.lamps.end());
}

/// The mesh program's lighting, step for step.
BodyBatch::Corner BodyBatch::Light::Shine(const MeshDraw& draw, const Vec4* bones, const MeshVertex& vertex) const {
    const Vec4* bone = bones + static_cast<size_t>(vertex.bone) * DrawList::VECTORS_PER_BONE;
    const Vec4 position(vertex.position, 1);
    // The first three vectors of a bone are the rows of its transform. The normal below takes
    // their xyz alone, which leaves out the translation.
    const Vec3 world(glm::dot(position, bone[0]), glm::dot(position, bone[1]), glm::dot(position, bone[2]));
    const Vec3 stored(vertex.normal);
    const Vec3 normal = glm::normalize(
        Vec3(glm::dot(stored, Vec3(bone[0])), glm::dot(stored, Vec3(bone[1])), glm::dot(stored, Vec3(bone[2]))));

    Vec3 received = glm::mix(ground, sky, normal.y * 0.5f + 0.5f) + key * std::max(glm::dot(normal, towardsKey), 0.0f);
    for (const Lighting::Lamp& lamp : lamps) {
        const Vec3 towards = (lamp.position - world) * (1 / lamp.range);
        // Here towards is measured in ranges, not normalised. At half the range near is 1 - 0.25 =
        // 0.75 and its square 0.5625; from the full range on it is 0.
        const float near = std::max(1 - glm::dot(towards, towards), 0.0f);
        if (near > 0) received += lamp.color * (near * near * Clamp01(0.45f + 2 * glm::dot(normal, towards)));
    }

    const Vec4 paint = Vec4(vertex.color) / 255.0f;
    // With w at 1 this is the direction to the eye, with w at 0 one direction for the whole view.
    // The edge is 0 facing it and 1 side-on.
    const float edge = 1 - std::abs(glm::dot(normal, glm::normalize(Vec3(viewpoint) - world * viewpoint.w)));
    const Vec4 tint = draw.tint.Rgba();
    const Vec3 base = Vec3(paint) * Vec3(tint);
    Vec3 lit = base * received + rim * (base + 0.3f * paint.a) * (edge * edge * edge);
    lit = glm::mix(lit, base, static_cast<float>(vertex.glow) / MeshVertex::UNIT);
    // At a width of 0.5 the glow is 0.8 where edge is 1 and fades to nothing at 0.6.
    lit += Vec3(draw.innerGlow) * (paint.a * Clamp01((edge - 1) / draw.innerGlow.w + 0.8f));
    lit = glm::mix(lit, Vec3(draw.flash) * paint.a, draw.flash.a);
    // The colour is premultiplied, so the opacity scales all four channels.
    return {world, Vec4(lit, paint.a) * (tint.a * bone[3].x)};
}

}  // namespace engine
