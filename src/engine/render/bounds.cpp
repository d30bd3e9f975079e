/*
 * Moves boxes through matrices, and tests boxes and spheres against the six planes of a view.
 */
#include "engine/render/bounds.h"

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    Vec3 reach(0);
    // Each column adds its absolute share, so a unit cube turned 45 degrees about y reaches 0.71
    // along x and z.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    // With unit normals a plane product is a distance, which the sphere test can compare with a
    // radius.
    for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
}

bool Frustum::Sees(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(
        planes, [&](const Vec4& plane) { return glm::dot(plane, center) >= -glm::dot(glm::abs(Vec3(plane)), half); });
}

bool Frustum::Sees(Vec3 center, float radius) const {
    return std::ranges::all_of(planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

}  // namespace engine
