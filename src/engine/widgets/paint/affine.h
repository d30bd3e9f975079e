#pragma once

#include "engine/core/math.h"

namespace engine {

/// A map of the plane that may scale, turn and shift.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// True when everything lands on a line or a point; there is then no inverse.
    bool IsFlat() const { return std::abs(Determinant()) < 1e-12f; }
    bool IsAxisAligned() const { return x.y == 0 && y.x == 0; }
    Vec2 Scale() const { return {glm::length(x), glm::length(y)}; }

    /// The point that lands on `image`.
    Vec2 Inverse(Vec2 image) const {
        const Vec2 offset = image - origin;
        return Vec2(offset.x * y.y - offset.y * y.x, x.x * offset.y - x.y * offset.x) / Determinant();
    }

    /// The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 center = *this * rect.Center();
        const Vec2 reach = (glm::abs(x * rect.Size().x) + glm::abs(y * rect.Size().y)) * 0.5f;
        return {center - reach, center + reach};
    }
};

}  // namespace engine
