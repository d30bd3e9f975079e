#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Space is left-handed: x right, y up, z forward. Angles are degrees; a positive turn about y is clockwise from above.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};
inline const Quat NO_ROTATION{1, 0, 0, 0};
inline constexpr float PI = 3.14159265358979f;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Moves by at most `step`, and lands exactly on the target.
inline float Approach(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

inline Vec3 Approach(Vec3 from, Vec3 to, float step) {
    const float distance = glm::distance(from, to);
    return distance <= step ? to : from + (to - from) * (step / distance);
}

/// The share of a gap that closes in `seconds` at the given rate, the same at any frame rate.
inline float Damping(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// Unit length, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// Projected on the ground plane.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

inline Quat Turn(float degrees, Vec3 axis = UP) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

/// Rolls about z, then pitches about x, then turns about y.
inline Quat Euler(Vec3 degrees) {
    return Turn(degrees.y, UP) * Turn(degrees.x, RIGHT) * Turn(degrees.z, FORWARD);
}

/// The turn about y that takes FORWARD to `direction`, in [-180, 180].
inline float Heading(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

/// The shortest signed turn between two angles.
inline float AngleBetween(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

/// Points FORWARD along `direction`, without roll.
inline Quat LookRotation(Vec3 direction) {
    const float pitch = -glm::degrees(std::atan2(direction.y, glm::length(Flat(direction))));
    return Euler({pitch, Heading(direction), 0});
}

/// An index that runs off either end of `count` entries comes in again at the other.
constexpr int WrapIndex(int index, int count) {
    return (index % count + count) % count;
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// The least rectangle around both.
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
