/*
 * Merges placed models into one mesh for each square cell of ground, so that a cell goes into the
 * draw list as a single entry. Adding and removing only note the change. The work waits for
 * Collect, which measures new pieces, skips cells out of view and merges the seen ones that have
 * no mesh. Merging leaves out faces that `topDown` or `steadyCamera` rules out.
 */
#include "engine/render/static_batch.h"

#include "engine/render/draw_list.h"
#include "engine/render/model/mesh_cache.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Faces whose normal drops below this count as looking down.
constexpr float HIDDEN_SLOPE = -0.85f * MeshVertex::UNIT;
/// How far, in radians, a steady camera's lines of sight may stray.
constexpr float SIGHT_TOLERANCE = 0.02f;

// Directions from the near to the far plane at the view's four corners, in the space that the
// matrix starts from, here the batch's own.
std::array<Vec3, 4> SightLines(const Mat4& localToClip) {
    const Mat4 clipToLocal = glm::inverse(localToClip);
    const auto through = [&](float x, float y) {
        const Vec4 from = clipToLocal * Vec4(x, y, -1, 1);
        const Vec4 to = clipToLocal * Vec4(x, y, 1, 1);
        return glm::normalize(Vec3(to) / to.w - Vec3(from) / from.w);
    };
    return {through(-1, -1), through(-1, 1), through(1, -1), through(1, 1)};
}

bool TurnsAwayFromAll(const std::array<Vec3, 4>& sightLines, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    // The normal grows with the triangle's area, so the tolerance is scaled by its length. Sight
    // lines lead away from the eye, hence a positive product means facing away. A triangle without
    // area gives 0 >= 0 and counts as turned away.
    const float least = SIGHT_TOLERANCE * glm::length(normal);
    return std::ranges::all_of(sightLines, [&](Vec3 line) { return glm::dot(normal, line) >= least; });
}

void AppendVertices(const Mesh& source, const StaticBatch::Piece& piece, Mesh& merged) {
    std::vector<std::pair<Mat4, glm::mat3>> bones;
    for (const Mesh::Bone& bone : source.bones) {
        const Mat4 matrix = piece.matrix * piece.model->RestMatrix(bone.node);
        bones.emplace_back(matrix, glm::transpose(glm::inverse(glm::mat3(matrix))));
    }
    // Vertex colours are bytes and ToBytes wants 0 to 1, so the division is folded in: red 200
    // under a tint of 0.5 gives 0.392, then 100. The tint's own alpha has no effect.
    const Vec4 tint(piece.tint.Rgb() / 255.0f, 1 / 255.0f);
    for (MeshVertex vertex : source.vertices) {
        // The bone's matrix is baked into the vertex, which then belongs to bone 0, the merged
        // mesh's only one.
        const auto& [matrix, normalMatrix] = bones[static_cast<size_t>(std::exchange(vertex.bone, 0))];
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = MeshVertex::Pack(normalMatrix * Vec3(vertex.normal));
        vertex.color = ToBytes(Vec4(vertex.color) * tint);
        merged.vertices.push_back(vertex);
    }
}

void DropUnusedVertices(Mesh& mesh) {
    constexpr uint32_t UNUSED = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> places(mesh.vertices.size(), UNUSED);
    uint32_t used = 0;
    for (std::vector<uint32_t>* indices : {&mesh.opaque, &mesh.translucent}) {
        for (uint32_t& index : *indices) {
            // Numbered by first use across both lists: 4, 2, 4 becomes 0, 1, 0, and vertices 4 and
            // 2 are kept in that order.
            if (places[index] == UNUSED) places[index] = used++;
            index = places[index];
        }
        indices->shrink_to_fit();
    }
    std::vector<MeshVertex> kept(used);
    for (size_t index = 0; index < places.size(); ++index)
        if (places[index] != UNUSED) kept[places[index]] = mesh.vertices[index];
    mesh.vertices = std::move(kept);
}

}  // namespace

void StaticBatch::Describe(Fields& fields) {
    FIELDS(fields, chunkSize, topDown, steadyCamera);
}

int StaticBatch::Add(std::string_view reference, const Mat4& matrix, const Material::Colors& colors, Color tint) {
    const Model& model = Model::Load(GetWorld().resources, reference);
    return Add({&model, matrix, model.DefaultParts(), colors, tint});
}

int StaticBatch::Add(Piece piece) {
    Chunk& chunk = ChunkOf(piece);
    chunk.pieces.push_back(++lastPiece);
    // `measured` stays as it is, so the next Measure only adds the new piece to the bounds.
    chunk.mesh = nullptr;
    entries.emplace(lastPiece, Entry{std::move(piece), nullptr});
    return lastPiece;
}

void StaticBatch::Remove(int piece) {
    const auto found = entries.find(piece);
    if (found == entries.end()) return;
    Chunk& chunk = ChunkOf(found->second.piece);
    std::erase(chunk.pieces, piece);
    // Bounds can grow but not shrink, so everything except the piece list goes back to its default
    // and the remaining pieces are measured again.
    chunk = {std::move(chunk.pieces)};
    entries.erase(found);
}

void StaticBatch::Clear() {
    entries.clear();
    chunks.clear();
}

void StaticBatch::FollowCamera(const Mat4& localToClip) {
    const std::array<Vec3, 4> lines = SightLines(localToClip);
    const auto isNear = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < SIGHT_TOLERANCE; };
    // Compared with the lines the meshes were built for, not last frame's, so slow drift adds up
    // until it counts. A camera that moves without turning keeps its lines.
    if (std::ranges::equal(lines, sightLines, isNear)) return;
    sightLines = lines;
    for (auto& [cell, chunk] : chunks) chunk.mesh = nullptr;
}

StaticBatch::Chunk& StaticBatch::ChunkOf(const Piece& piece) {
    // Floor rather than truncation: with cells of 10, x = -3 falls in cell -1, not 0. The piece's
    // origin alone decides. Remove finds the cell the same way, so `chunkSize` must not change
    // while pieces are in.
    const glm::ivec3 cell = glm::floor(Vec3(piece.matrix[3]) / chunkSize);
    return chunks[{cell.x, cell.z}];
}

void StaticBatch::Collect(DrawList& list) {
    const Mat4& matrix = GetTransform().Matrix();
    const Frustum local(list.view.WorldToClip() * matrix);
    if (steadyCamera) FollowCamera(list.view.WorldToClip() * matrix);
    for (auto& [cell, chunk] : chunks) {
        Measure(chunk);
        if (!local.Sees(chunk.bounds)) continue;
        if (!chunk.mesh) chunk.mesh = std::make_shared<const Mesh>(Merge(chunk));
        const float distance = (list.view.worldToEye * (matrix * Vec4(chunk.bounds.Center(), 1))).z;
        // The draw's first bone is the count before AddBone, so this line must stay ahead of it.
        list.meshes.push_back({chunk.mesh.get(), list.bones.size(), distance, true});
        list.AddBone(matrix, 1);
    }
}

void StaticBatch::Measure(Chunk& chunk) {
    while (chunk.measured < chunk.pieces.size()) {
        auto& [piece, source] = entries.at(chunk.pieces[chunk.measured++]);
        if (!source) source = MeshCache::Of(GetWorld().resources).Get(*piece.model, piece.parts, piece.colors);
        for (const Mesh::Bone& bone : source->bones)
            chunk.bounds.Include(bone.bounds.Transformed(piece.matrix * piece.model->RestMatrix(bone.node)));
    }
}

Mesh StaticBatch::Merge(const Chunk& chunk) const {
    Mesh merged;
    merged.bones = {{0, chunk.bounds}};
    size_t vertexCount = 0;
    for (const int number : chunk.pieces)
        if (const auto& source = entries.at(number).source) vertexCount += source->vertices.size();
    merged.vertices.reserve(vertexCount);
    for (const int number : chunk.pieces) {
        const auto& [piece, source] = entries.at(number);
        if (!source) continue;
        const auto first = static_cast<uint32_t>(merged.vertices.size());
        // A mirroring matrix turns triangles inside out, so corners 0, 1, 2 are then taken as 0,
        // 2, 1.
        const size_t second = glm::determinant(glm::mat3(piece.matrix)) < 0 ? 2 : 1;
        AppendVertices(*source, piece, merged);
        for (const auto range : {&Mesh::opaque, &Mesh::translucent}) {
            const std::vector<uint32_t>& from = (*source).*range;
            for (size_t at = 0; at < from.size(); at += 3) {
                // Judged by the first corner's normal alone, which has to lie within about 32
                // degrees of straight down.
                if (topDown && merged.vertices[first + from[at]].normal.y < HIDDEN_SLOPE) continue;
                const auto point = [&](size_t corner) { return merged.vertices[first + from[at + corner]].position; };
                if (steadyCamera && TurnsAwayFromAll(sightLines, point(0), point(second), point(3 - second))) continue;
                for (const size_t corner : {at, at + second, at + 3 - second})
                    (merged.*range).push_back(first + from[corner]);
            }
        }
    }
    DropUnusedVertices(merged);
    return merged;
}

}  // namespace engine
