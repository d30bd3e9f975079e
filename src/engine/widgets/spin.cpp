/*
 * Derives the rotation afresh from the clock at each update, so no error builds up; with a step of
 * 30, 100 degrees shows as 90.
 */
#include "engine/widgets/spin.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {

void Spin::Describe(Fields& fields) {
    FIELDS(fields, degreesPerSecond, step);
}

void Spin::OnUpdate() {
    const auto degrees = static_cast<float>(std::fmod(GetWorld().time.realNow * degreesPerSecond, 360.0));
    GetTransform().SetLocalRotation(Turn(step > 0 ? std::floor(degrees / step) * step : degrees, -FORWARD));
}

}  // namespace engine
