/*
 * Keeps the interface and effect colours as 24-bit numbers, two hex digits per channel. Opacity is
 * not part of them, so the dialog background has a separate number for it.
 */
#pragma once

#include <cstdint>

/// Colours as 0xRRGGBB, for ZorviUtil::GetRgbColor.
namespace zorvi::CO {
// Splits into red 0xD6 = 214, green 0x40 = 64 and blue 0x32 = 50.
inline constexpr std::uint32_t BUTTON_TYPE_001_COLOR_ACTIVE = 0xD64032;
inline constexpr std::uint32_t BUTTON_TYPE_001_COLOR_NOT_ACTIVE = 0x3C3C3C;
inline constexpr std::uint32_t PAGER_COLOR_ACTIVE = 0xDD6768;
inline constexpr std::uint32_t PAGER_COLOR_NOT_ACTIVE = 0x555555;
inline constexpr std::uint32_t TEXT_COLOR_ACTIVE = 0xFFFFFF;
inline constexpr std::uint32_t TEXT_COLOR_NOT_ACTIVE = 0x555555;
inline constexpr std::uint32_t TEXT_COLOR_NOMAL = 0xC8B69D;
inline constexpr std::uint32_t TEXT_COLOR_WARNING = 0xFC462D;
inline constexpr std::uint32_t IMAGE_COLOR_ACTIVE = 0xFFFFFF;
inline constexpr std::uint32_t IMAGE_COLOR_NOT_ACTIVE = 0x555555;
inline constexpr std::uint32_t ITEM_PARTICLE_EFFECT_COLOR_N = 0xFFFFFF;
inline constexpr std::uint32_t ITEM_PARTICLE_EFFECT_COLOR_HN = 0x03E617;
inline constexpr std::uint32_t ITEM_PARTICLE_EFFECT_COLOR_R = 0x0211E9;
inline constexpr std::uint32_t ITEM_PARTICLE_EFFECT_COLOR_SR = 0xD201D5;
inline constexpr std::uint32_t ITEM_PARTICLE_EFFECT_COLOR_SSR = 0xEADC02;
inline constexpr std::uint32_t DIALOG_BG_COLOR = 0x000000;
// Opacity from 0 to 1 for DIALOG_BG_COLOR; at 0.95, a twentieth of what lies behind still shows
// through.
inline constexpr float DIALOG_BG_ALPHA = 0.95f;
inline constexpr std::uint32_t RARE_MONSTER_EFFECT_COLOR = 0x0E5A21;

}  // namespace zorvi::CO
