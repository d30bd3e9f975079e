/*
 * Builds the clip that shapes and touches are tested against: an upright rectangle plus a list of
 * half planes, all of which a point must satisfy. Each added mask or fill can only shrink it.
 * Rounded or turned rectangles are turned into lines around their outline, which a caller may keep
 * for the next time.
 */
#include "engine/widgets/paint/clip_region.h"

namespace engine {
namespace {

constexpr int MOST_CORNER_STEPS = 10;
constexpr float PIXELS_PER_CORNER_STEP = 4;

/// The line from `from` to `to`, both in the space that `toScreen` maps, with the normal on its left.
HalfPlane LeftOf(Vec2 from, Vec2 to, const Affine& toScreen) {
    const Vec2 start = toScreen * from, along = toScreen * to - start;
    // A mapping that mirrors swaps left and right, so the normal is flipped to stay on the side
    // that was left before mapping.
    const Vec2 normal = Normalized(Vec2(-along.y, along.x)) * (toScreen.Determinant() < 0 ? -1.0f : 1.0f);
    return {normal, glm::dot(normal, start)};
}

void AddOutline(std::vector<HalfPlane>& planes, const Rect& rect, Vec2 radii, const Affine& toScreen) {
    const float radiusInPixels = radii.x * toScreen.Scale().x;
    // Steps per quarter turn: a radius of 24 pixels gives 6, so 24 lines in all.
    const int steps = std::clamp(static_cast<int>(radiusInPixels / PIXELS_PER_CORNER_STEP), 2, MOST_CORNER_STEPS);
    const Vec2 core = rect.Size() * 0.5f - radii;
    for (int step = 0; step < 4 * steps; ++step) {
        const float angle = PI / 2 * static_cast<float>(step) / static_cast<float>(steps);
        const Vec2 outward{std::cos(angle), std::sin(angle)};
        // The sign picks the centre of the corner's arc, and the last term goes from there to the
        // point of the ellipse whose normal is `outward`. At a multiple of a quarter turn this
        // lies on a straight side.
        const Vec2 touching = rect.Center() + glm::sign(outward) * core + Normalized(outward * radii) * radii;
        // The tangent runs counterclockwise, which puts the inside on its left. Only its direction
        // matters, not its length.
        planes.push_back(LeftOf(touching, touching + Vec2(-outward.y, outward.x) * glm::length(rect.Size()), toScreen));
    }
}

bool IsSame(const Affine& a, const Affine& b) {
    return a.x == b.x && a.y == b.y && a.origin == b.origin;
}

}  // namespace

bool ClipRegion::Contains(Vec2 point) const {
    return bounds.Contains(point) &&
           std::ranges::all_of(planes, [point](const HalfPlane& plane) { return plane.Depth(point) >= 0; });
}

void ClipRegion::KeepLeftOf(Vec2 from, Vec2 to, const Affine& toScreen) {
    planes.push_back(LeftOf(from, to, toScreen));
}

void ClipRegion::KeepInside(const Rect& rect, Vec2 radii, const Affine& toScreen) {
    bounds = bounds.Intersection(toScreen.Bounds(rect));
    // For an upright rectangle with sharp corners the bounds already say everything, and no lines
    // are needed.
    if (bounds.IsEmpty() || (radii == Vec2(0) && toScreen.IsAxisAligned())) return;
    AddOutline(planes, rect, radii, toScreen);
}

void ClipRegion::KeepInside(const Rect& rect, Vec2 radii, const Affine& toScreen, Outline& outline) {
    bounds = bounds.Intersection(toScreen.Bounds(rect));
    if (bounds.IsEmpty() || (radii == Vec2(0) && toScreen.IsAxisAligned())) return;
    // Compared exactly, so the least movement of the mask makes the lines anew.
    if (!outline.isMade || outline.rect != rect || outline.radii != radii || !IsSame(outline.toScreen, toScreen)) {
        outline.planes.clear();
        AddOutline(outline.planes, rect, radii, toScreen);
        outline.rect = rect;
        outline.radii = radii;
        outline.toScreen = toScreen;
        outline.isMade = true;
    }
    planes.insert(planes.end(), outline.planes.begin(), outline.planes.end());
}

}  // namespace engine
