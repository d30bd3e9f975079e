/*
 * Sorts out triangles in two steps: whole runs by their bounds against the frustum, then single
 * faces by the side of their plane on which the eye lies. Planes and runs are worked out once, by
 * position in the index list, so Sift() must be given that same list.
 */
#include "engine/render/model/face_sieve.h"

#include "engine/render/model/mesh.h"

namespace engine {
namespace {

constexpr size_t LONGEST_RUN = 16;

}  // namespace

FaceSieve::FaceSieve(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices) {
    planes.reserve(indices.size() / 3);
    for (size_t face = 0; face < indices.size() / 3; ++face) {
        const auto corner = [&](size_t index) -> const MeshVertex& { return vertices[indices[face * 3 + index]]; };
        const Vec3 a = corner(0).position, b = corner(1).position, c = corner(2).position;
        // Left at its own length, since only the sign of the plane's distance is used.
        const Vec3 normal = glm::cross(b - a, c - a);
        planes.emplace_back(normal, -glm::dot(normal, a));

        const size_t bone = static_cast<uint8_t>(corner(0).bone);
        // 40 faces in a row on one bone make runs of 16, 16 and 8.
        if (runs.empty() || runs.back().bone != bone || face - runs.back().first == LONGEST_RUN)
            runs.push_back({bone, face});
        runs.back().end = face + 1;
        for (const Vec3& point : {a, b, c}) runs.back().bounds.Include(point);
    }
}

void FaceSieve::Sift(std::span<const uint32_t> indices, std::span<const Sight> sights,
                     std::vector<uint32_t>& seen) const {
    // Room for all, because rejected faces are written too, until the next one overwrites them.
    seen.resize(indices.size());
    size_t count = 0;
    for (const Run& run : runs) {
        const auto [eye, frustum] = sights[run.bone];
        if (frustum && !frustum->Sees(run.bounds)) continue;
        // Each face is written and then kept or not: a branch would be guessed wrong half the time.
        for (size_t face = run.first; face < run.end; ++face) {
            for (size_t corner = 0; corner < 3; ++corner) seen[count + corner] = indices[face * 3 + corner];
            // A plane (0, 0, 1, -2) and an eye (0, 0, 5, 1) give 3, so the face stays. Faces seen
            // edge-on, or without area, give 0 and go.
            count += 3 * static_cast<size_t>(glm::dot(planes[face], eye) > 0);
        }
    }
    seen.resize(count);
}

}  // namespace engine
