#pragma once

#include <array>
#include <limits>

#include "engine/core/math.h"

namespace engine {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Include(Vec3 point) { Include({point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The smallest such box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

/// The space a view can see.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip = Mat4(1));

    /// Both may answer true for something just outside a corner.
    bool Sees(const Bounds& bounds) const;
    bool Sees(Vec3 center, float radius) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace engine
