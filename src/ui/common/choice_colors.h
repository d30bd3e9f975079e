#pragma once

#include "engine/core/color.h"
#include "foundation/constants/colors.h"
#include "foundation/prelude.h"

namespace zorvi {

inline constexpr Color DIALOG_BACKGROUND = Color::FromRgb(CO::DIALOG_BG_COLOR, CO::DIALOG_BG_ALPHA);

/// The face of a tab or choice button.
constexpr Color ChoiceColor(bool isSelected) {
    return Color::FromRgb(isSelected ? CO::BUTTON_TYPE_001_COLOR_ACTIVE : CO::BUTTON_TYPE_001_COLOR_NOT_ACTIVE);
}

/// An icon or caption that is greyed while it does not apply.
constexpr Color LitColor(bool isLit) {
    return Color::FromRgb(isLit ? CO::IMAGE_COLOR_ACTIVE : CO::IMAGE_COLOR_NOT_ACTIVE);
}

}  // namespace zorvi
