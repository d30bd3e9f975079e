#pragma once

#include <vector>

#include "engine/widgets/paint/affine.h"

namespace engine {

/// The points on the side of a line that its normal points to.
struct HalfPlane {
    Vec2 normal;
    float offset;

    float Depth(Vec2 point) const { return glm::dot(normal, point) - offset; }
};

/// A convex part of the screen, in pixels. Masks and fills cut geometry to one, so they never break a batch.
struct ClipRegion {
    Rect bounds;
    std::vector<HalfPlane> planes;

    bool Contains(Vec2 point) const;

    /// Keeps what lies on the left of the line from `from` to `to`, both in the space that `toScreen` maps.
    void KeepLeftOf(Vec2 from, Vec2 to, const Affine& toScreen);
    /// Keeps what lies in `rect`, whose corners are rounded by `radii`.
    void KeepInside(const Rect& rect, Vec2 radii, const Affine& toScreen);

    /// The lines around a rounded rectangle where it last lay, which a clip that stays put need not work out again.
    struct Outline {
        Rect rect;
        Vec2 radii{0};
        Affine toScreen;
        std::vector<HalfPlane> planes;
        bool isMade = false;
    };
    /// The same, with the lines taken from `outline` while it holds for these.
    void KeepInside(const Rect& rect, Vec2 radii, const Affine& toScreen, Outline& outline);
};

}  // namespace engine
