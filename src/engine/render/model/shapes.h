#pragma once

#include <string_view>

#include "engine/render/model/solid.h"
#include "engine/resources/xml.h"

namespace engine {

/// Which way the colours of a shape run. Along follows the shape itself: up a lathe, down a tube, out of a disc.
enum class Gradient { Along, X, Y, Z, Out };

/// One element of the model language that makes geometry; docs/models.md describes them.
struct ShapeKind {
    std::string_view name;
    /// Its own attributes, separated by spaces.
    std::string_view attributes;
    Solid (*make)(const XmlNode&);
    Gradient gradient;
};

/// Null when no shape has that name.
const ShapeKind* FindShapeKind(std::string_view name);

Solid MakeBox(const XmlNode& xml);
Solid MakeExtrusion(const XmlNode& xml);
Solid MakeQuad(const XmlNode& xml);
Solid MakePoly(const XmlNode& xml);

Solid MakeSphere(const XmlNode& xml);
Solid MakeCylinder(const XmlNode& xml);
Solid MakeCone(const XmlNode& xml);
Solid MakeLathe(const XmlNode& xml);
Solid MakeLoft(const XmlNode& xml);
Solid MakeDisc(const XmlNode& xml);

Solid MakeTube(const XmlNode& xml);
Solid MakeTorus(const XmlNode& xml);

/// A whole number of sides, rings or segments, checked to be sensible.
int ReadCount(const XmlNode& xml, std::string_view attribute, int fallback, int least);

/// A list of points, checked to be long enough.
template <class Point>
std::vector<Point> ReadPoints(const XmlNode& xml, std::string_view attribute, size_t least) {
    auto points = xml.Require<std::vector<Point>>(attribute);
    if (points.size() < least) xml.Fail("\"" + std::string(attribute) + "\" has too few points");
    return points;
}

/// A rectangle of half-size `half` at height `y`, with its corners cut by `cut`: always eight points.
Ring CutRectangle(Vec2 half, Vec2 cut, float y);

/// Points on a unit circle, as x and z, with a flat side to the front. An `arc` below 360 is centred on the front and
/// has a point at both ends.
Outline Circle(int sides, float arc = 360);

}  // namespace engine
