/*
 * Builds shapes from rings around the y axis. The sphere, cylinder, cone and lathe each reduce to
 * a profile of radius and height, which Revolve turns into rings and passes to Loft. The loft
 * places its rings from written sections instead, and the disc lays them flat and builds its skin
 * itself. A ring of radius 0 needs no special care, because its points merge into one and the
 * faces that touch it become triangles.
 */
#include "engine/render/model/shapes.h"

namespace engine {
namespace {

constexpr int DEFAULT_SIDES = 8;

/// Turns a profile of radii and heights about y.
Solid Revolve(const XmlNode& xml, const Outline& profile, Vec3 stretch = Vec3(1)) {
    const float arc = xml.Get("arc", 360.0f);
    // A whole circle needs three sides to enclose anything; an arc can do with one.
    const Outline circle = Circle(ReadCount(xml, "sides", DEFAULT_SIDES, arc < 360 ? 1 : 3), arc);
    std::vector<Ring> rings;
    for (const Vec2& step : profile) {
        Ring& ring = rings.emplace_back();
        // `stretch` comes last, so it can turn round rings into ellipses.
        for (const Vec2& point : circle) ring.push_back(Vec3(point.x * step.x, step.y, point.y * step.x) * stretch);
    }
    return Loft(rings, xml.Get("open", false), arc >= 360);
}

Outline Line(Vec2 from, Vec2 to, int steps) {
    Outline points;
    // Gives one point more than `steps`, which must be at least 1 because it divides; the callers
    // ensure that through ReadCount.
    for (int step = 0; step <= steps; ++step)
        points.push_back(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    return points;
}

/// One section of a loft: "y width depth z x", of which the first two are needed.
Ring Section(const XmlNode& xml, std::string_view text) {
    std::vector<float> numbers;
    if (!Parse(text, numbers) || numbers.size() < 2 || numbers.size() > 5) xml.Find("sections")->FailUnreadable();
    // A missing depth equals the width, and missing offsets are 0: "1 2" reads as 1 2 2 0 0.
    if (numbers.size() == 2) numbers.push_back(numbers[1]);
    numbers.resize(5, 0);
    const Vec2 half(numbers[1] / 2, numbers[2] / 2);

    Ring ring;
    // The choice depends on the element and not on the section, so the rings of one loft have
    // equal point counts, as AddSkin needs.
    if (xml.Has("sides") || xml.Has("arc")) {
        for (const Vec2& point : Circle(ReadCount(xml, "sides", DEFAULT_SIDES, 2), xml.Get("arc", 360.0f)))
            ring.emplace_back(point.x * half.x, 0, point.y * half.y);
    } else {
        // The cut is a share of the shorter half: a section 2 by 1 with the default corner loses
        // 0.25 at its corners.
        ring = CutRectangle(half, Vec2(std::min(half.x, half.y) * Clamp01(xml.Get("corner", 0.5f))), 0);
    }
    for (Vec3& point : ring) point += Vec3(numbers[4], numbers[0], numbers[3]);
    return ring;
}

}  // namespace

Solid MakeSphere(const XmlNode& xml) {
    const Vec2 cut = xml.Get("cut", Vec2(0, 1));
    // `cut` gives heights from 0 at the bottom to 1 at the top, and the arcsine makes them
    // latitudes. The default spans -90 to 90 degrees; "0.5 1" leaves the upper half.
    const Vec2 latitudes = glm::asin(glm::clamp(cut * 2.0f - 1.0f, -1.0f, 1.0f));
    const int sides = xml.Get("sides", DEFAULT_SIDES);
    // The fallback follows the sides and the span of latitude: 8 sides on a whole sphere give 5
    // rings.
    const int evenRings = std::max(2, static_cast<int>(std::lround(sides * (latitudes.y - latitudes.x) / 5.2f)));
    Outline profile = Line(Vec2(latitudes.x), Vec2(latitudes.y), ReadCount(xml, "rings", evenRings, 1));
    // Both parts of a point hold the same latitude until here, where they become radius and
    // height.
    for (Vec2& point : profile) point = {std::cos(point.x), std::sin(point.y)};
    return Revolve(xml, profile, xml.Require<Vec3>("r"));
}

Solid MakeCylinder(const XmlNode& xml) {
    const Vec2 radii = xml.Require<Vec2>("r");
    const float half = xml.Require<float>("h") / 2;
    const float bevel = std::min({xml.Get("bevel", 0.0f), half, radii.x, radii.y});
    Outline profile = Line({radii.x, bevel - half}, {radii.y, half - bevel}, ReadCount(xml, "rings", 1, 1));
    // The bevel adds a step at either end. Radii of 1, a height of 2 and a bevel of 0.2 give
    // (0.8,-1) (1,-0.8) (1,0.8) (0.8,1).
    profile.insert(profile.begin(), {radii.x - bevel, -half});
    profile.emplace_back(radii.y - bevel, half);
    return Revolve(xml, profile);
}

Solid MakeCone(const XmlNode& xml) {
    // The cone stands on y = 0, whereas the cylinder is centred on it.
    return Revolve(xml,
                   Line({xml.Require<float>("r"), 0}, {0, xml.Require<float>("h")}, ReadCount(xml, "rings", 1, 1)));
}

Solid MakeLathe(const XmlNode& xml) {
    return Revolve(xml, ReadPoints<Vec2>(xml, "profile", 2));
}

Solid MakeLoft(const XmlNode& xml) {
    const std::string sections = xml.Require("sections");
    std::vector<Ring> rings;
    for (const std::string_view section : Split(sections, ';')) rings.push_back(Section(xml, section));
    if (rings.size() < 2) xml.Fail("a loft needs two sections");
    // Sections cut from a partial arc have loose ends, so the rings are not closed and Loft makes
    // a sheet.
    return Loft(rings, xml.Get("open", false), xml.Get("arc", 360.0f) >= 360);
}

Solid MakeDisc(const XmlNode& xml) {
    const float arc = xml.Get("arc", 360.0f);
    const float radius = xml.Require<float>("r");
    const bool isPointed = xml.Get("pointed", false);
    const Outline circle = Circle(ReadCount(xml, "sides", 16, arc < 360 ? 1 : 3), arc);

    std::vector<Ring> rings;
    for (const Vec2& step : Line({xml.Get("inner", 0.0f), 0}, {radius, 0}, ReadCount(xml, "rings", 1, 1))) {
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : circle) {
            const float round = static_cast<float>(ring.size()) / static_cast<float>(circle.size() - 1);
            // In a pointed disc the sine is 0 at the first and last points, where all rings meet
            // at the outer radius. Halfway round it is 1 and the rings lie at their own radii.
            const float reach = isPointed ? glm::mix(radius, step.x, std::sin(round * PI)) : step.x;
            ring.emplace_back(point.x * reach, 0, point.y * reach);
        }
    }
    Solid solid;
    solid.AddSkin(rings, arc >= 360);
    // AddSkin winds these rings so that they face down y. FaceOutwards could not tell, because a
    // flat shape has no volume.
    solid.Reverse();
    return solid;
}

}  // namespace engine
