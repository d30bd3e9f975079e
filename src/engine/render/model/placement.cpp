/*
 * Works out where the copies of a model element stand. ReadPlacements begins with one placement
 * made from the element's own attributes and hands the list to the multiplying steps in turn, so a
 * later step copies what the earlier ones made. New matrices go on the left, which makes the steps
 * act in the parent's space rather than the element's. The functions at the end work on names and
 * word lists and share nothing with the placements.
 */
#include "engine/render/model/placement.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/noise.h"

namespace engine {
namespace {

constexpr float MAX_COPIES = 1024;
constexpr Vec2 SCATTERED_SIZES{0.65f, 1.25f};

Mat4 Moved(Vec3 offset) {
    return glm::translate(Mat4(1), offset);
}
Mat4 Scaled(Vec3 factors) {
    return glm::scale(Mat4(1), factors);
}

Vec3 Axis(const XmlNode& xml, std::string_view name) {
    if (name != "x" && name != "y" && name != "z") xml.Fail("an axis is x, y or z");
    return name == "x" ? RIGHT : name == "y" ? UP : FORWARD;
}

/// Replaces the placements by `count` copies of them, each moved by `matrixOf` its index.
template <class MatrixOf>
void Multiply(std::vector<Placement>& placements, const XmlNode& xml, float count, MatrixOf matrixOf) {
    const int size = static_cast<int>(placements.size());
    // A count of 0 is allowed and leaves no placements at all. The limit is on the product: 3
    // placements times 400 copies is 1200 and fails.
    if (count < 0 || count * static_cast<float>(size) > MAX_COPIES) xml.Fail("too many copies");
    std::vector<Placement> copies;
    for (int copy = 0; copy < static_cast<int>(count); ++copy) {
        const Mat4 matrix = matrixOf(static_cast<float>(copy));
        // The numbers go on from copy to copy: with 3 placements, copy 2 gets the numbers 6 to 8.
        for (const Placement& one : placements)
            copies.push_back({matrix * one.matrix, one.isMirrored, copy * size + one.number});
    }
    placements = std::move(copies);
}

void Scatter(std::vector<Placement>& placements, const XmlNode& xml, unsigned seed) {
    const Vec4 scatter = xml.Require<Vec4>("scatter");
    const Vec3 center = xml.Get("at", Vec3(0));
    Noise noise(seed);
    Multiply(placements, xml, scatter.x, [&](float) {
        // The random draws stand in separate statements to fix their order. As operands of one
        // product they could be evaluated in either order, and one seed could give different
        // layouts.
        const Mat4 moved = Moved(center + noise.InCube() * Vec3(scatter.y, scatter.z, scatter.w));
        const Mat4 turned = glm::mat4_cast(Turn(noise.Unit() * 360));
        // The element already stands at `center`, so it is brought back to the origin first;
        // otherwise the turn and the scale would swing it away from its place.
        return moved * turned * Scaled(Vec3(noise.Between(SCATTERED_SIZES))) * Moved(-center);
    });
}

void RingAround(std::vector<Placement>& placements, const XmlNode& xml) {
    const auto count = static_cast<float>(xml.Require<int>("ring"));
    const Vec3 axis = Axis(xml, xml.Get<std::string>("ringAxis", "y"));
    const float arc = xml.Get("ringArc", 360.0f);
    // A full circle has as many gaps as copies, an arc one fewer. Four copies stand at 0, 90, 180
    // and 270 degrees, or at -45, -15, 15 and 45 for an arc of 90. The lower limit of 1 keeps a
    // single copy from dividing by zero.
    const float step = arc / std::max(arc < 360 ? count - 1 : count, 1.0f);
    const float first = arc < 360 ? -step * (count - 1) / 2 : 0;
    Multiply(placements, xml, count, [&](float copy) { return glm::mat4_cast(Turn(first + step * copy, axis)); });
}

void Mirror(std::vector<Placement>& placements, const XmlNode& xml, Vec3 axis) {
    const Mat4 mirror = Scaled(1.0f - 2.0f * axis);
    // Mirroring along y or z makes ordinary copies with new numbers. Only x swaps left and right,
    // so it takes the path below, which keeps the number and toggles the mark.
    if (axis != RIGHT) return Multiply(placements, xml, 2, [&](float copy) { return copy == 0 ? Mat4(1) : mirror; });
    // The count is taken before the loop because the list grows inside it, and `one` is a copy
    // because push_back may move the elements.
    for (size_t index = 0, count = placements.size(); index < count; ++index) {
        const Placement one = placements[index];
        placements.push_back({mirror * one.matrix, !one.isMirrored, one.number});
    }
}

}  // namespace

std::vector<Placement> ReadPlacements(const XmlNode& xml, unsigned seed) {
    Placement own{Moved(xml.Get("at", Vec3(0))) * glm::mat4_cast(xml.Get("rot", NO_ROTATION)) *
                  Scaled(xml.Get("scale", Vec3(1)))};
    // The flip comes after the move, so it mirrors the position too: an element at x = 2 lands at
    // x = -2.
    if (xml.Get("flip", false)) own = {Scaled({-1, 1, 1}) * own.matrix, true};

    std::vector<Placement> placements{own};
    if (xml.Has("scatter")) Scatter(placements, xml, seed);
    if (Vec4 row; xml.Read("row", row))
        Multiply(placements, xml, row.x, [&](float copy) { return Moved(Vec3(row.y, row.z, row.w) * copy); });
    if (xml.Has("ring")) RingAround(placements, xml);
    // Axes apply one after another, so "x z" turns one placement into four.
    for (const std::string& axis : xml.Get<std::vector<std::string>>("mirror", {}))
        Mirror(placements, xml, Axis(xml, axis));
    return placements;
}

std::string MirroredName(std::string_view name) {
    std::string twin(name);
    if (const size_t left = twin.rfind("Left"); left != twin.npos) return twin.replace(left, 4, "Right");
    if (const size_t right = twin.rfind("Right"); right != twin.npos) return twin.replace(right, 5, "Left");
    // Without either word, the letter before any trailing digits decides: in "LegL2" that is the
    // L. A name of digits alone has no such letter and stays as it is.
    const size_t side = twin.find_last_not_of("0123456789");
    if (side != twin.npos && (twin[side] == 'L' || twin[side] == 'R')) twin[side] = twin[side] == 'L' ? 'R' : 'L';
    return twin;
}

bool IsListed(std::string_view words, std::string_view word) {
    for (size_t start = 0; start < words.size();) {
        // Comparing whole words keeps "ring" from being found in "ringAxis". The last word has no
        // space after it, so its end is the end of the text.
        const size_t end = std::min(words.find(' ', start), words.size());
        if (words.substr(start, end - start) == word) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace engine
