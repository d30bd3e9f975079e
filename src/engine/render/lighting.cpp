/*
 * Prepares a view's light: Reset() restores the defaults and KeepNearestLamps() cuts the lamps to
 * a fixed number.
 */
#include "engine/render/lighting.h"

namespace engine {

void Lighting::Reset(const Mat4& eyeToWorld) {
    // The lamps' memory is carried across the reset, so refilling the list need not allocate
    // again.
    std::vector<Lamp> storage = std::move(lamps);
    *this = {};
    lamps = std::move(storage);
    lamps.clear();
    const Vec3 right = Normalized(Vec3(eyeToWorld[0]));
    towardsKey = Normalized(UP * 0.75f - right * 0.48f - glm::cross(right, UP) * 0.45f);
}

void Lighting::KeepNearestLamps(Vec3 focus) {
    constexpr float DIMMING_DISTANCE = 2.5f;
    if (lamps.size() <= MAX_LAMPS) return;
    const auto distance = [&](const Lamp& lamp) { return glm::distance(lamp.position, focus); };
    // This puts the nearest lamps in front, in no order, and the nearest of the others right
    // behind them.
    std::ranges::nth_element(lamps, lamps.begin() + MAX_LAMPS, {}, distance);
    const float firstDropped = distance(lamps[MAX_LAMPS]);
    lamps.resize(MAX_LAMPS);
    // If the first dropped lamp is 10 away, one at 9 keeps 0.4 of its colour, and those within 7.5
    // keep all.
    for (Lamp& lamp : lamps) lamp.color *= Clamp01((firstDropped - distance(lamp)) / DIMMING_DISTANCE);
}

}  // namespace engine
