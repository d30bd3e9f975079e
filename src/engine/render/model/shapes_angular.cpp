/*
 * Builds the shapes with straight edges. The box and the extrusion are stacks of rings with equal
 * point counts, where a bevel is an extra ring set inwards at either end. The box leaves its caps
 * to Loft, which needs convex rings, while the extrusion cuts its own caps into triangles because
 * its outline may be concave. The quad and the poly are made directly from points and faces.
 */
#include "engine/render/model/shapes.h"

namespace engine {
namespace {

/// A corner this sharp is inset no further, or its point would shoot through the other side.
constexpr float MAX_MITRE = 2.5f;

// Bottom to top: a sharp rectangle set in by the bevel, two full-size ones with cut corners, and
// another set in. Without a bevel the outer pairs coincide, and the faces between them vanish in
// AddFace.
std::vector<Ring> BoxRings(Vec3 half, float bevel, float topBevel) {
    const Vec2 outer(half.x, half.z);
    const auto ring = [&](float inset, float cut, float y) { return CutRectangle(outer - inset, Vec2(cut), y); };
    return {ring(bevel, 0, -half.y), ring(0, bevel, bevel - half.y), ring(0, bevel, half.y - topBevel),
            ring(topBevel, 0, half.y)};
}

Outline WithMirrorImage(Outline outline) {
    // Walking backwards lets the mirrored half carry on from where the outline ends. Points on the
    // axis are skipped, as they would appear twice: (0,1) (1,0) (0,-1) gains just (-1,0).
    for (size_t index = outline.size(); index-- > 0;)
        if (outline[index].x != 0) outline.emplace_back(-outline[index].x, outline[index].y);
    return outline;
}

Outline Inset(const Outline& outline, float distance) {
    const float winding = SignedArea(outline) > 0 ? 1 : -1;
    const int count = static_cast<int>(outline.size());
    const auto inward = [&](int edge) {
        const Vec2 direction = Normalized(outline[WrapIndex(edge + 1, count)] - outline[WrapIndex(edge, count)]);
        // This is the left-hand side of the edge, which is inside for an anticlockwise outline;
        // `winding` turns it round for a clockwise one.
        return Vec2(-direction.y, direction.x) * winding;
    };
    Outline inset;
    for (int corner = 0; corner < count; ++corner) {
        const Vec2 bisector = Normalized(inward(corner - 1) + inward(corner));
        // Dividing by the cosine moves the edges, not the corner, by `distance`: at a right angle
        // the corner moves 1.41 times as far. The result has one point for each corner, so it can
        // be joined to the outline by index.
        inset.push_back(outline[corner] +
                        bisector * distance / std::max(glm::dot(bisector, inward(corner)), 1 / MAX_MITRE));
    }
    return inset;
}

Ring AtDepth(const Outline& outline, float z) {
    Ring ring;
    for (const Vec2& point : outline) ring.emplace_back(point, z);
    return ring;
}

}  // namespace

Solid MakeBox(const XmlNode& xml) {
    const Vec3 half = xml.Require<Vec3>("size") * 0.5f;
    const float narrowest = std::min(half.x, half.z);
    const float bevel = std::min({xml.Get("bevel", 0.0f), narrowest, half.y});
    // The top bevel may use the height that the bottom one leaves, so the rings never pass each
    // other. A box 2 high with a bevel of 0.3 allows 1.7.
    const float topBevel = std::min({xml.Get("bevelTop", bevel), narrowest, 2 * half.y - bevel});
    const Vec2 taper = xml.Get("taper", Vec2(1));
    const Vec2 shear = xml.Get("shear", Vec2(0));

    std::vector<Ring> rings = BoxRings(half, bevel, topBevel);
    for (Ring& ring : rings) {
        for (Vec3& point : ring) {
            // Runs from 0 at the bottom to 1 at the top, so the bottom keeps its size and place. A
            // box without height counts as top, which avoids dividing by zero.
            const float height = half.y > 0 ? (point.y + half.y) / (2 * half.y) : 1;
            const Vec2 moved = Vec2(point.x, point.z) * glm::mix(Vec2(1), taper, height) + shear * height;
            point = {moved.x, point.y, moved.y};
        }
    }
    return Loft(rings);
}

Solid MakeExtrusion(const XmlNode& xml) {
    Outline outline = ReadPoints<Vec2>(xml, "points", 3);
    if (xml.Get("symmetric", false)) outline = WithMirrorImage(outline);
    const float half = xml.Get("depth", 0.1f) / 2;
    const float bevel = xml.Get("bevel", 0.0f);
    // A bevel deeper than half the depth brings both outer rings together at the middle.
    const float rim = std::max(half - bevel, 0.0f);
    const Outline face = Inset(outline, bevel);

    Solid solid;
    const auto rows =
        solid.AddSkin({AtDepth(face, -half), AtDepth(outline, -rim), AtDepth(outline, rim), AtDepth(face, half)}, true);
    // The caps are wound against each other to agree with the skin along their shared edges.
    // FaceOutwards reverses everything or nothing, so it can only correct a solid that is already
    // consistent.
    solid.AddPolygon(rows.front(), outline, true);
    solid.AddPolygon(rows.back(), outline, false);
    solid.FaceOutwards();
    return solid;
}

Solid MakeQuad(const XmlNode& xml) {
    Solid solid;
    Solid::Face face;
    // The eight points of an uncut rectangle merge into four corners, and AddFace drops the
    // repeated indices.
    for (const Vec3& corner : CutRectangle(xml.Require<Vec2>("size") * 0.5f, Vec2(0), 0))
        face.push_back(solid.AddPoint(corner, corner.z > 0 ? 1 : 0));
    solid.AddFace(face);
    return solid;
}

Solid MakePoly(const XmlNode& xml) {
    const auto points = ReadPoints<Vec3>(xml, "points", 3);
    Solid solid;
    solid.isSheet = true;
    const int hub = solid.AddPoint(points[0], 0);
    // A fan around the first point: five points give three triangles. Neighbouring triangles share
    // their points, since AddPoint finds the earlier one.
    for (size_t index = 2; index < points.size(); ++index)
        solid.AddFace({hub, solid.AddPoint(points[index - 1], 1), solid.AddPoint(points[index], 1)});
    return solid;
}

}  // namespace engine
