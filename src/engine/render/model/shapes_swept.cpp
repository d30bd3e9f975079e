/*
 * Sweeps a cross-section along a line. The tube follows a path through given points and carries
 * its sideways direction along from ring to ring; the torus follows a circle, where that direction
 * is simply outwards. Both place their sections with PlaceSection, take the thickness from a ramp
 * over the whole length, and let Loft join the rings.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/render/model/shapes.h"
#include "engine/render/ramp.h"

namespace engine {
namespace {

/// A smooth curve through the points, with `steps` pieces between each two.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points, int steps) {
    // Needs at least two points, which MakeTube checks when it reads the path.
    const size_t last = points.size() - 1;
    const auto tangent = [&](size_t index) {
        if (index == 0) return points[1] - points[0];
        // An inner tangent is half the way between the two neighbours, shared by the pieces on
        // both sides, so the curve has no kink there.
        return index == last ? points[last] - points[last - 1] : (points[index + 1] - points[index - 1]) * 0.5f;
    };
    std::vector<Vec3> curve;
    for (size_t span = 0; span < last; ++span) {
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // A cubic Hermite piece: it passes through both points with the given tangents. With
            // one step, t is only ever 0 and the path stays as written.
            curve.push_back(glm::mix(points[span], points[span + 1], t * t * (3 - 2 * t)) +
                            (tangent(span) * (1 - t) - tangent(span + 1) * t) * t * (1 - t));
        }
    }
    // The loops stop short of a piece's end, because the next piece starts there. Three points
    // with 4 steps give 9.
    curve.push_back(points[last]);
    return curve;
}

/// The cross-section of a swept shape: x across its width, y across the thickness that `flat` scales.
Outline CrossSection(const XmlNode& xml) {
    Outline section = Circle(ReadCount(xml, "sides", 5, 3));
    for (Vec2& point : section) point.y *= xml.Get("flat", 1.0f);
    return section;
}

Ring PlaceSection(const Outline& section, Vec3 center, Vec3 across, Vec3 up, float radius) {
    Ring ring;
    for (const Vec2& point : section) ring.push_back(center + (across * point.x + up * point.y) * radius);
    return ring;
}

}  // namespace

Solid MakeTube(const XmlNode& xml) {
    const auto path = Smoothed(ReadPoints<Vec3>(xml, "path", 2), ReadCount(xml, "curve", 1, 1));
    const auto radii = ReadPoints<float>(xml, "r", 1);
    const Outline section = CrossSection(xml);
    const size_t last = path.size() - 1;

    std::vector<Ring> rings;
    Vec3 across(0);
    for (size_t index = 0; index <= last; ++index) {
        // The direction is midway between the incoming and the outgoing piece, so the ring halves
        // the bend. The clamped indices make one of the two differences zero at either end, and
        // Normalized has to give zero for it.
        const Vec3 direction = Normalized(Normalized(path[std::min(index + 1, last)] - path[index]) +
                                          Normalized(path[index] - path[index > 0 ? index - 1 : 0]));
        if (index == 0)
            across = Turn(xml.Get("roll", 0.0f), direction) * (std::abs(direction.x) > 0.8f ? FORWARD : RIGHT);
        // Removing the part along the path from the previous ring's direction keeps the section
        // square to the path without sudden twists. Working each ring out afresh could make it
        // jump.
        across = Normalized(across - direction * glm::dot(across, direction));
        // The position counts points and not length: in a path of five, the second is at 0.25
        // however far away it lies.
        const float radius = SampleRamp(radii, static_cast<float>(index) / static_cast<float>(last));
        rings.push_back(PlaceSection(section, path[index], across, glm::cross(direction, across), radius));
    }
    return Loft(rings, xml.Get("open", false));
}

Solid MakeTorus(const XmlNode& xml) {
    const float arc = xml.Get("arc", 360.0f);
    const float radius = xml.Require<float>("r");
    const auto thicknesses = ReadPoints<float>(xml, "thickness", 1);
    const Outline section = CrossSection(xml);
    Outline circle = Circle(ReadCount(xml, "segments", 10, 2), arc);
    // Repeating the first point puts the last ring on the first, so 10 segments make 11 rings.
    // Their points merge and Loft adds no caps, provided that the thickness is the same at both
    // ends. An arc keeps separate ends and is capped.
    if (arc >= 360) circle.push_back(circle.front());

    std::vector<Ring> rings;
    for (const Vec2& point : circle) {
        const Vec3 outward(point.x, 0, point.y);
        const float round = static_cast<float>(rings.size()) / static_cast<float>(circle.size() - 1);
        rings.push_back(PlaceSection(section, outward * radius, outward, UP, SampleRamp(thicknesses, round)));
    }
    return Loft(rings);
}

}  // namespace engine
