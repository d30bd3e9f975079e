#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutExpo,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// Exactly 0 at or below 0 and exactly 1 at or above 1. The Back and Elastic curves overshoot in between.
float Eased(Ease ease, float t);

}  // namespace engine
