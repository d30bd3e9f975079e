#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

struct Aabb {
    Vec3 min{0};
    Vec3 max{0};

    /// What the box passes through on its way along `travel`.
    Aabb Swept(Vec3 travel) const { return {glm::min(min, min + travel), glm::max(max, max + travel)}; }
};

/// A convex shape at a place in the world: every point within `radius` of a box. One of the two is usually empty.
struct Volume {
    Vec3 center{0};
    Quat rotation = NO_ROTATION;
    Vec3 halfExtents{0};
    float radius = 0;

    static Volume Box(Vec3 center, Vec3 size, Quat rotation = NO_ROTATION) {
        return {center, rotation, size * 0.5f, 0};
    }
    static Volume Sphere(Vec3 center, float radius) { return {center, NO_ROTATION, Vec3(0), radius}; }

    /// Upright before it is rotated; `height` includes both caps.
    static Volume Capsule(Vec3 center, float radius, float height, Quat rotation = NO_ROTATION) {
        return {center, rotation, {0, std::max(0.0f, height * 0.5f - radius), 0}, radius};
    }

    Volume MovedBy(Vec3 offset) const { return {center + offset, rotation, halfExtents, radius}; }
    Aabb Bounds() const;

    /// Half of its smallest width.
    float Thickness() const { return radius + std::min({halfExtents.x, halfExtents.y, halfExtents.z}); }

    bool operator==(const Volume&) const = default;
};

/// Moving the first volume by `normal * depth` parts the two.
struct Penetration {
    Vec3 normal;
    float depth;
};

struct Impact {
    float fraction;  ///< Of the way travelled.
    Vec3 point;
    Vec3 normal;  ///< Out of the target.
};

std::optional<Penetration> Penetrate(const Volume& first, const Volume& second);

/// Where `moving` first meets `target` on its way along `travel`. A sphere of no radius is a ray, which does not
/// meet what it starts in.
std::optional<Impact> Sweep(const Volume& moving, Vec3 travel, const Volume& target);

}  // namespace engine
