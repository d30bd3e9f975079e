/*
 * Draws the built-in shapes from formulas instead of picture files. Each formula gives the opacity
 * at a point of a square from -1 to 1, and a table ties it to its name. DrawStockSprite runs the
 * chosen formula once per pixel, in white, so that the colour can come from the vertices.
 */
#include "engine/render/effects/stock_sprites.h"

#include "engine/render/ramp.h"

namespace engine {
namespace {

float Square(float value) {
    return value * value;
}

/// 1 up to `inner`, falling smoothly to 0 at `outer`.
float Within(float inner, float outer, float distance) {
    return 1 - glm::smoothstep(inner, outer, distance);
}

float Angle(Vec2 point) {
    // With x and y swapped, the angle runs clockwise from the top: 0 at the top, PI / 2 at the
    // right.
    return std::atan2(point.x, point.y);
}

float Glow(Vec2 point) {
    // The square makes the fall level out at the rim, so no edge shows. Half way out the value is
    // 0.25 * 1.5 = 0.375.
    return Square(Clamp01(1 - glm::length(point))) * (1 + glm::length(point));
}

float Star(Vec2 point) {
    // The roots pull the sides inwards: the sum reaches 1 at the end of an axis, but on the
    // diagonal already at (0.25, 0.25).
    const Vec2 root = glm::sqrt(glm::abs(point));
    return Within(0.85f, 1, root.x + root.y) + 0.6f * Glow(point * 1.6f);
}

float Burst(Vec2 point) {
    // A triangle wave, nine times round: 1 at the tip of a spike, 0 between two. The cosine below
    // varies the spikes' length, up to 0.99 at the top.
    const float spike = std::abs(glm::fract(Angle(point) * 9 / (2 * PI)) * 2 - 1);
    const float reach = 0.3f + Square(spike) * (0.55f + 0.14f * std::cos(Angle(point) * 4));
    return Within(reach - 0.06f, reach, glm::length(point)) + 0.4f * Glow(point);
}

float Smoke(Vec2 point) {
    // The absolute value gives five lobes and makes both sides meet at the bottom, where the angle
    // jumps from PI to -PI. The reach stays below 0.97, inside the square.
    const float reach =
        0.76f + 0.16f * std::abs(std::sin(Angle(point) * 2.5f + 1)) + 0.05f * std::sin(Angle(point) * 3);
    return Within(reach - 0.3f, reach, glm::length(point));
}

float Flame(Vec2 point) {
    const float height = Clamp01(point.y * 0.5f + 0.5f);
    // Zero at the foot and the tip and widest a third of the way up; the small addend keeps the
    // division below from dividing by zero.
    const float width = 1.75f * std::sqrt(height) * (1 - height) + 1e-4f;
    return Within(0.55f, 1, std::abs(point.x + 0.14f * std::sin(height * 6) * height) / width);
}

float Slash(Vec2 point) {
    // Distance from a lower centre, in radii of a second disc. Cutting that disc out of the first
    // leaves a crescent at the top.
    const float hollow = glm::length(point + Vec2(0, 0.42f)) / 0.95f;
    return Within(0.93f, 0.98f, glm::length(point)) * glm::smoothstep(1.0f, 1.32f, hollow);
}

float Cross(Vec2 point) {
    const Vec2 reach = glm::abs(point);
    return Within(0.2f, 0.28f, std::min(reach.x, reach.y)) * Within(0.72f, 0.8f, std::max(reach.x, reach.y));
}

float Bolt(Vec2 point) {
    const auto zigzag = [](float phase) { return std::abs(glm::fract(phase) * 2 - 1) - 0.5f; };
    const float gap = std::abs(point.x - 0.5f * zigzag(point.y * 1.3f) - 0.25f * zigzag(point.y * 3.1f + 0.3f));
    return (Within(0.03f, 0.08f, gap) + 0.35f * Within(0, 0.5f, gap)) * Within(0.75f, 1, std::abs(point.y));
}

struct StockSprite {
    std::string_view name;
    /// The opacity at a point of the square from -1 to 1, y up.
    float (*opacity)(Vec2);
};

constexpr StockSprite SPRITES[] = {
    {"glow", Glow},
    {"star", Star},
    {"burst", Burst},
    {"smoke", Smoke},
    {"flame", Flame},
    {"slash", Slash},
    {"cross", Cross},
    {"bolt", Bolt},
    {"square", [](Vec2) { return 1.0f; }},
    {"dot", [](Vec2 p) { return Within(0.85f, 0.98f, glm::length(p)); }},
    {"shadow", [](Vec2 p) { return Within(0.4f, 1, glm::length(p)); }},
    {"diamond", [](Vec2 p) { return Within(0.9f, 1, std::abs(p.x) * 1.6f + std::abs(p.y)); }},
    {"spark", [](Vec2 p) { return Within(0.3f, 1, std::abs(p.x) + Square(p.y)); }},
    {"beam", [](Vec2 p) { return Within(0.1f, 1, std::abs(p.x)); }},
    {"ray", [](Vec2 p) { return Within(0, 1, std::abs(p.x)) * Within(-0.9f, 1, p.y) * Within(0.85f, 1, -p.y); }},
    {"ring", [](Vec2 p) { return Within(0.015f, 0.08f, std::abs(glm::length(p) - 0.9f)); }},
    {"shock",
     [](Vec2 p) { return Within(0.93f, 0.99f, glm::length(p)) * Square(Clamp01(glm::length(p) * 2.2f - 1.05f)); }},
    {"bubble",
     [](Vec2 p) {
         // The fourth power of the distance keeps the middle faint, at 0.15, and brightens the
         // rim; the glow adds a highlight at the upper left.
         return Within(0.88f, 0.98f, glm::length(p)) * (0.15f + Square(glm::dot(p, p))) +
                Glow((p - Vec2(-0.3f, 0.35f)) * 3.5f);
     }},
};

const StockSprite* Find(std::string_view name) {
    const auto* found = std::ranges::find(SPRITES, name, &StockSprite::name);
    return found == std::end(SPRITES) ? nullptr : found;
}

}  // namespace

bool IsStockSprite(std::string_view name) {
    return Find(name) != nullptr;
}

Bitmap DrawStockSprite(std::string_view name, int size) {
    // The name must be a stock one, as IsStockSprite tells, because the result is dereferenced
    // unchecked.
    const StockSprite& sprite = *Find(name);
    Bitmap bitmap({size, size});
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres and turns y over, since row 0 is the top. At size 126 the
            // first pixel lies at about (-0.992, 0.992).
            const Vec2 point = (Vec2(x, size - 1 - y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            bitmap.At(x, y) = ToBytes({1, 1, 1, sprite.opacity(point)});
        }
    }
    return bitmap;
}

}  // namespace engine
