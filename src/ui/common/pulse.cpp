/*
 * Swings scale and alpha together on one cosine of real time.
 */
#include "ui/common/pulse.h"

#include <numbers>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace zorvi {

void Pulse::Describe(Fields& fields) {
    FIELDS(fields, seconds, leastAlpha, greatestScale);
}

void Pulse::OnUpdate() {
    // With seconds at 1.6, wave is 1 at time 0, 0 at 0.8 and 1 again at 1.6.
    const auto wave =
        static_cast<float>(0.5 + 0.5 * std::cos(GetWorld().time.realNow / seconds * 2 * std::numbers::pi));
    GetTransform().SetLocalScale(Vec3(std::lerp(1.0f, greatestScale, wave)));
    if (group) group->alpha = std::lerp(leastAlpha, 1.0f, wave);
}

}  // namespace zorvi
