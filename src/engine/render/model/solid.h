#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

using Outline = std::vector<Vec2>;
using Ring = std::vector<Vec3>;

/// The bare form of one shape: points, and convex faces between them, clockwise as seen from outside.
struct Solid {
    using Face = std::vector<int>;

    std::vector<Vec3> points;
    /// For each point, how far along the shape's own direction it lies, from 0 to 1.
    std::vector<float> along;
    std::vector<Face> faces;
    /// An open sheet, seen from both sides.
    bool isSheet = false;

    /// Points at one place are one point, so that the solid stays whole when they are moved.
    int AddPoint(Vec3 point, float progress);
    /// Leaves out repeated corners, and the face when fewer than three remain.
    void AddFace(Face face);
    /// Adds a flat face that need not be convex; `outline` gives its corners in its own plane.
    void AddPolygon(const Face& corners, const Outline& outline, bool isReversed);

    /// Joins each ring to the next, all of one size, and returns their points. `isLoop` also joins a ring's ends.
    std::vector<Face> AddSkin(const std::vector<Ring>& rings, bool isLoop);

    /// Its length is twice the face's area.
    Vec3 Normal(const Face& face) const;
    /// Turns the faces of a closed solid outwards.
    void FaceOutwards();
    void Reverse();
};

/// A closed solid through convex rings, or a sheet through them when `isOpen`.
Solid Loft(const std::vector<Ring>& rings, bool isOpen = false, bool isLoop = true);

/// Positive when the outline runs anticlockwise.
float SignedArea(const Outline& outline);

}  // namespace engine
