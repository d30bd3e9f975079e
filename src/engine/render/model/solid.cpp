/*
 * Collects points and faces into one mesh whose faces share points by index. Shapes normally enter
 * through AddSkin, which joins rings, and then gain caps; AddPoint and AddFace below it absorb
 * coinciding points and collapsed faces, so builders may pass degenerate rings. The winding is
 * settled last, by the sign of the enclosed volume, and therefore needs the complete set of faces.
 * Loft runs this whole sequence for the common case.
 */
#include "engine/render/model/solid.h"

#include <numeric>

namespace engine {
namespace {

// Compared with a squared distance, so points closer than 0.00001 are one.
constexpr float SAME_PLACE_SQUARED = 1e-10f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether the corner at `middle` of what is `left` can be cut off without crossing the outline.
bool IsEar(const Outline& outline, const std::vector<int>& left, int middle, float winding) {
    const int count = static_cast<int>(left.size());
    const Vec2 a = outline[left[WrapIndex(middle - 1, count)]];
    const Vec2 b = outline[left[middle]];
    const Vec2 c = outline[left[WrapIndex(middle + 1, count)]];
    // Multiplying by the winding makes the test work for outlines of either direction. Points on
    // the edge count as inside.
    const auto isInside = [&](Vec2 from, Vec2 to, Vec2 point) { return Cross(to - from, point - from) * winding >= 0; };
    return isInside(a, b, c) && std::ranges::none_of(left, [&](int other) {
               const Vec2& p = outline[other];
               // The corners are compared by position, not by index, so another point at the same
               // place does not block the ear.
               return p != a && p != b && p != c && isInside(a, b, p) && isInside(b, c, p) && isInside(c, a, p);
           });
}

}  // namespace

int Solid::AddPoint(Vec3 point, float progress) {
    for (size_t index = points.size(); index-- > 0;) {
        const Vec3 gap = points[index] - point;
        // A point that is found keeps the progress it was first given.
        if (glm::dot(gap, gap) < SAME_PLACE_SQUARED) return static_cast<int>(index);
    }
    points.push_back(point);
    along.push_back(progress);
    return static_cast<int>(points.size()) - 1;
}

void Solid::AddFace(Face face) {
    face.erase(std::unique(face.begin(), face.end()), face.end());
    // The last corner also neighbours the first, which unique does not see: 4 4 7 9 4 becomes 4 7
    // 9.
    if (face.size() > 1 && face.front() == face.back()) face.pop_back();
    if (face.size() >= 3) faces.push_back(std::move(face));
}

void Solid::AddPolygon(const Face& corners, const Outline& outline, bool isReversed) {
    const float winding = SignedArea(outline);
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // Cuts off one triangle in each round, so five corners give three. `corners` and `outline`
    // must match index by index.
    for (int count = static_cast<int>(left.size()); count >= 3; --count) {
        // The last corner is taken without a test when no other is an ear, so the loop ends even
        // for an outline that crosses itself.
        int ear = 0;
        while (ear < count - 1 && !IsEar(outline, left, ear, winding)) ++ear;
        // Swapping the two neighbours reverses the triangle.
        const int turn = isReversed ? -1 : 1;
        AddFace({corners[left[WrapIndex(ear - turn, count)]], corners[left[ear]],
                 corners[left[WrapIndex(ear + turn, count)]]});
        left.erase(left.begin() + ear);
    }
}

std::vector<Solid::Face> Solid::AddSkin(const std::vector<Ring>& rings, bool isLoop) {
    std::vector<Face> rows;
    for (const Ring& ring : rings) {
        // The size of `rows` is the index of this ring, as its own row is added below. At least
        // two rings are needed, since the divisor is one less than their number.
        const float progress = static_cast<float>(rows.size()) / static_cast<float>(rings.size() - 1);
        Face& row = rows.emplace_back();
        for (const Vec3& point : ring) row.push_back(AddPoint(point, progress));
    }
    const size_t size = rings.front().size();
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
        for (size_t column = 0; column < (isLoop ? size : size - 1); ++column) {
            const size_t next = (column + 1) % size;
            // Where a ring has shrunk to a point, two of the four corners are equal and AddFace
            // leaves a triangle.
            AddFace({rows[row][column], rows[row][next], rows[row + 1][next], rows[row + 1][column]});
        }
    }
    return rows;
}

Vec3 Solid::Normal(const Face& face) const {
    Vec3 sum(0);
    const Vec3 first = points[face[0]];
    // Adds up the triangles of a fan around the first corner.
    for (size_t corner = 2; corner < face.size(); ++corner)
        sum += glm::cross(points[face[corner - 1]] - first, points[face[corner]] - first);
    return sum;
}

void Solid::FaceOutwards() {
    float volume = 0;
    // Each term is six times the signed volume of the pyramid from the first point to the face.
    // For a closed solid the sum does not depend on that point, and only its sign is used. A
    // volume of zero changes nothing.
    for (const Face& face : faces) volume += glm::dot(points[face[0]] - points[0], Normal(face));
    if (volume < 0) Reverse();
}

void Solid::Reverse() {
    // The first corner stays, so that a mirrored face is cut into the mirrored triangles.
    for (Face& face : faces) std::reverse(face.begin() + 1, face.end());
}

Solid Loft(const std::vector<Ring>& rings, bool isOpen, bool isLoop) {
    Solid solid;
    const std::vector<Solid::Face> rows = solid.AddSkin(rings, isLoop);
    // Rings with loose ends cannot enclose anything, so they make a sheet whatever `isOpen` says.
    solid.isSheet = isOpen || !isLoop;
    if (solid.isSheet) return solid;
    // Equal rows mean that the skin already closes on itself, as in a full torus, and caps would
    // lie inside it.
    if (rows.front() != rows.back()) {
        // The first cap runs backwards to agree with the skin along their shared edges.
        solid.AddFace({rows.front().rbegin(), rows.front().rend()});
        solid.AddFace(rows.back());
    }
    solid.FaceOutwards();
    return solid;
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    // The shoelace sum: a unit square run anticlockwise gives 1, and clockwise -1.
    for (size_t index = 0; index < outline.size(); ++index)
        twice += Cross(outline[index], outline[(index + 1) % outline.size()]);
    return twice / 2;
}

}  // namespace engine
