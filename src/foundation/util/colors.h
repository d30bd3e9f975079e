/*
 * Makes engine colors from hexadecimal numbers and changes their alpha.
 */
#pragma once

#include <cstdint>

#include "engine/core/color.h"

namespace zorvi::ZorviUtil {

/// Reads 0xRRGGBB as opaque, and anything larger as 0xRRGGBBAA.
constexpr engine::Color GetRgbColor(std::uint32_t color) {
    if (color <= 0xFFFFFF) return engine::Color::FromRgb(color);
    // 0xFF000080 splits into the color 0xFF0000 and the alpha 128 / 255, about 0.5. A number whose
    // red is 00 never gets here, so it cannot carry an alpha.
    return engine::Color::FromRgb(color >> 8, static_cast<float>(color & 0xFF) / 255.0f);
}

constexpr engine::Color ChangeColorAlpha(engine::Color color, float alpha) {
    return color.WithAlpha(alpha);
}
constexpr engine::Color ChangeColorAlpha(std::uint32_t color, float alpha) {
    return GetRgbColor(color).WithAlpha(alpha);
}

}  // namespace zorvi::ZorviUtil
