#include "engine/widgets/paint/clip_region.h"

namespace engine {
namespace {

constexpr int MOST_CORNER_STEPS = 10;
constexpr float PIXELS_PER_CORNER_STEP = 4;

}  // namespace

bool ClipRegion::Contains(Vec2 point) const {
    return bounds.Contains(point) &&
           std::ranges::all_of(planes, [point](const HalfPlane& plane) { return plane.Depth(point) >= 0; });
}

void ClipRegion::KeepLeftOf(Vec2 from, Vec2 to, const Affine& toScreen) {
    const Vec2 start = toScreen * from, along = toScreen * to - start;
    const Vec2 normal = Normalized(Vec2(-along.y, along.x)) * (toScreen.Determinant() < 0 ? -1.0f : 1.0f);
    planes.push_back({normal, glm::dot(normal, start)});
}

void ClipRegion::KeepInside(const Rect& rect, Vec2 radii, const Affine& toScreen) {
    bounds = bounds.Intersection(toScreen.Bounds(rect));
    if (bounds.IsEmpty() || (radii == Vec2(0) && toScreen.IsAxisAligned())) return;

    const float radiusInPixels = radii.x * toScreen.Scale().x;
    const int steps = std::clamp(static_cast<int>(radiusInPixels / PIXELS_PER_CORNER_STEP), 2, MOST_CORNER_STEPS);
    const Vec2 core = rect.Size() * 0.5f - radii;
    for (int step = 0; step < 4 * steps; ++step) {
        const float angle = PI / 2 * static_cast<float>(step) / static_cast<float>(steps);
        const Vec2 outward{std::cos(angle), std::sin(angle)};
        const Vec2 touching = rect.Center() + glm::sign(outward) * core + Normalized(outward * radii) * radii;
        KeepLeftOf(touching, touching + Vec2(-outward.y, outward.x) * glm::length(rect.Size()), toScreen);
    }
}

}  // namespace engine
