/*
 * Records where the object was at each frame and draws a ribbon through those places. Prepare
 * drops samples that are too old and adds the current one; Collect then joins neighbouring samples
 * with quads, taking width, colour and place in the sprite from their age. With a tip, both edges
 * are recorded; without one, Edges widens the path towards the camera's view.
 */
#include "engine/render/effects/trail.h"

#include "engine/render/draw_list.h"
#include "engine/render/effects/sprite_atlas.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// A blade that turns further than this between two frames gets samples in between, so that its sweep stays round.
constexpr float MAX_SWEEP_DEGREES = 12;

}  // namespace

void Trail::Describe(Fields& fields) {
    FIELDS(fields, emitting, time, width, tip, color, colors, blend, sprite);
    // Age is divided by the time, so it must be above zero.
    if (width.empty() || colors.empty() || time <= 0) fields.Node().Fail("a trail needs a width, colours and a time");
    SpriteAtlas::Of(GetWorld()).Check(sprite, fields.Node());
}

void Trail::OnEnable() {
    Drawable::OnEnable();
    // Without this the ribbon would stretch from where the object was before it was disabled.
    Clear();
}

void Trail::Prepare() {
    const double now = GetWorld().time.now;
    // Runs even when not emitting, which is what lets the rest of the ribbon die away.
    std::erase_if(samples, [&](const Sample& sample) { return now - sample.time > time; });
    // While the clock stands still nothing is added, so no two samples share a time.
    if (!emitting || (!samples.empty() && samples.back().time == now)) return;
    AddSample({GetTransform().Position(), GetTransform().ToWorld(tip.value_or(Vec3(0))), now});
}

void Trail::AddSample(const Sample& sample) {
    if (tip && !samples.empty()) {
        // A copy, because adding samples below may move the vector's storage.
        const Sample last = samples.back();
        const Vec3 from = last.tip - last.base;
        const Vec3 to = sample.tip - sample.base;
        const float cosine = std::clamp(glm::dot(Normalized(from), Normalized(to)), -1.0f, 1.0f);
        // A turn of 30 degrees gives 3 steps, so two samples go in between, at one and two thirds.
        // Up to 12 degrees none do.
        const float steps = std::ceil(glm::degrees(std::acos(cosine)) / MAX_SWEEP_DEGREES);
        for (int step = 1; step < static_cast<int>(steps); ++step) {
            const float share = static_cast<float>(step) / steps;
            const Vec3 base = glm::mix(last.base, sample.base, share);
            // Mixing two directions shortens the result, so it is normalised and given the blade's
            // new length.
            samples.push_back({base, base + Normalized(glm::mix(from, to, share)) * glm::length(to),
                               std::lerp(last.time, sample.time, double{share})});
        }
    }
    samples.push_back(sample);
}

std::pair<Vec3, Vec3> Trail::Edges(size_t index, float age, const DrawList& list) const {
    const Sample& sample = samples[index];
    if (tip) return {sample.base, sample.tip};
    // The direction runs from the sample before to the one after; at either end the sample itself
    // stands in for the missing neighbour. It takes two samples to have a direction, which Collect
    // makes sure of.
    const Vec3 along = samples[std::min(index + 1, samples.size() - 1)].base - samples[index > 0 ? index - 1 : 0].base;
    // The length of the matrix's first column scales the width with the object.
    const float half = SampleRamp(width, age) * glm::length(Vec3(GetTransform().Matrix()[0])) / 2;
    const Vec3 side = Normalized(glm::cross(along, list.TowardsEye(sample.base))) * half;
    return {sample.base - side, sample.base + side};
}

void Trail::Collect(DrawList& list) {
    if (samples.size() < 2) return;
    const Rect& region = SpriteAtlas::Of(GetWorld()).Region(sprite);
    // A blade shows the sprite's left half, which for a beam is brightest at the tip.
    const float outerU = tip ? region.Center().x : region.max.x;
    std::array<SpriteBatch::Vertex, 2> before{};
    for (size_t index = 0; index < samples.size(); ++index) {
        const float age = Clamp01(static_cast<float>(GetWorld().time.now - samples[index].time) / time);
        const auto [inner, outer] = Edges(index, age, list);
        const auto paint = ToBytes(Premultiplied(color * SampleRamp(colors, age), blend));
        const float v = glm::mix(region.min.y, region.max.y, age);
        const std::array<SpriteBatch::Vertex, 2> here{{{inner, {region.min.x, v}, paint}, {outer, {outerU, v}, paint}}};
        // The second pair is reversed so that the corners go round the quad instead of crossing
        // it.
        if (index > 0) list.Sprites(blend).AddQuad({before[0], before[1], here[1], here[0]});
        before = here;
    }
}

}  // namespace engine
