#pragma once

#include <vector>

#include "engine/core/color.h"

namespace engine {

/// The value at `t`, from 0 to 1, along evenly spaced stops, of which there is at least one.
template <class Value>
Value SampleRamp(const std::vector<Value>& stops, float t) {
    const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= stops.size()) return stops.back();
    const float share = place - static_cast<float>(index);
    if constexpr (std::is_same_v<Value, Color>) {
        return Mix(stops[index], stops[index + 1], share);
    } else {
        return glm::mix(stops[index], stops[index + 1], share);
    }
}

/// How something is laid over what is behind it.
enum class Blend { Opaque, Alpha, Add };

/// The colour as the GPU blends it: alpha multiplied in, and no coverage for added light.
inline Vec4 Premultiplied(Color color, Blend blend = Blend::Alpha) {
    return {color.Rgb() * color.a, blend == Blend::Add ? 0 : color.a};
}

inline glm::vec<4, uint8_t> ToBytes(Vec4 color) {
    return glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
}

}  // namespace engine
