#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
};

/// Exactly 0 at or below 0 and exactly 1 at or above 1. The Back curves overshoot in between.
float Eased(Ease ease, float t);

}  // namespace engine
