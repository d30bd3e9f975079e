#pragma once

#include "engine/widgets/text.h"
#include "foundation/prelude.h"

namespace zorvi::ZorviEffect {

inline constexpr float COUNT_UP_DOWN_SEC = 0.3f;

/// Counts the number in a label up or down, with thousands separators, on game time.
Tween CoutUpDownAnimationText(Text& label, int initialValue, int finalValue, float seconds = COUNT_UP_DOWN_SEC);

}  // namespace zorvi::ZorviEffect
