/*
 * Ties the element names of the model language to the functions that build them, and holds the
 * helpers that those builders share. A lookup by name yields a table row with the builder to call
 * and the direction of its colours. The helpers give counts within limits and points in a fixed
 * order, which matters because rings are later joined index by index.
 */
#include "engine/render/model/shapes.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int MAX_COUNT = 128;

// A row lists what its builder reads, including what it reads through helpers, such as `flat` in
// CrossSection. A builder that learns a new attribute needs it added here.
constexpr ShapeKind SHAPE_KINDS[] = {
    {"Box", "size bevel bevelTop taper shear", MakeBox, Gradient::Y},
    {"Extrude", "points depth bevel symmetric", MakeExtrusion, Gradient::Y},
    {"Quad", "size", MakeQuad, Gradient::Z},
    {"Poly", "points", MakePoly, Gradient::Out},
    {"Sphere", "r sides rings cut arc open", MakeSphere, Gradient::Y},
    {"Cylinder", "r h bevel rings sides arc open", MakeCylinder, Gradient::Y},
    {"Cone", "r h rings sides arc open", MakeCone, Gradient::Y},
    {"Lathe", "profile sides arc open", MakeLathe, Gradient::Along},
    {"Loft", "sections corner sides arc open", MakeLoft, Gradient::Along},
    {"Disc", "r inner rings sides arc pointed", MakeDisc, Gradient::Along},
    {"Tube", "path r sides curve flat roll open", MakeTube, Gradient::Along},
    {"Torus", "r thickness arc segments sides flat", MakeTorus, Gradient::Along},
};

}  // namespace

const ShapeKind* FindShapeKind(std::string_view name) {
    const auto* found = std::ranges::find(SHAPE_KINDS, name, &ShapeKind::name);
    return found == std::end(SHAPE_KINDS) ? nullptr : found;
}

int ReadCount(const XmlNode& xml, std::string_view attribute, int fallback, int least) {
    const int count = xml.Get(attribute, fallback);
    // The fallback goes through the same check as a written value.
    if (count < least || count > MAX_COUNT)
        xml.Fail(fmt::format("\"{}\" must be from {} to {}", attribute, least, MAX_COUNT));
    return count;
}

Ring CutRectangle(Vec2 half, Vec2 cut, float y) {
    // With no cut, neighbouring points coincide in pairs. They are still returned, so that a sharp
    // ring can be joined to a bevelled one; Solid::AddPoint merges them later.
    const Vec2 inner = half - cut;
    return {{inner.x, y, half.y},   {half.x, y, inner.y},   {half.x, y, -inner.y}, {inner.x, y, -half.y},
            {-inner.x, y, -half.y}, {-half.x, y, -inner.y}, {-half.x, y, inner.y}, {-inner.x, y, half.y}};
}

Outline Circle(int sides, float arc) {
    const bool isWhole = arc >= 360;
    const float step = std::min(arc, 360.0f) / static_cast<float>(sides);
    Outline points;
    for (int index = 0; index < (isWhole ? sides : sides + 1); ++index) {
        // Angles run from z towards x. Four sides of a whole circle give 45, 135, 225 and 315
        // degrees, with the flat side across 0; three sides of a 90 degree arc give -45, -15, 15
        // and 45.
        const float angle = glm::radians(step * static_cast<float>(index) + (isWhole ? step : -arc) / 2);
        points.emplace_back(std::sin(angle), std::cos(angle));
    }
    return points;
}

}  // namespace engine
