#include "engine/tasks/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

float Mirrored(Ease in, float t) {
    return 1 - Eased(in, 1 - t);
}

float BothWays(Ease in, float t) {
    return t < 0.5f ? Eased(in, 2 * t) / 2 : 1 - Eased(in, 2 - 2 * t) / 2;
}

/// A fall and three ever smaller hops, each a parabola about its own middle.
float Bounce(float t) {
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
    return x < 1 ? hop(0, 0) : x < 2 ? hop(1.5f, 0.75f) : x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
    constexpr float OVERSHOOT = 1.70158f;
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return Mirrored(Ease::InQuad, t);
        case Ease::InOutQuad: return BothWays(Ease::InQuad, t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return Mirrored(Ease::InCubic, t);
        case Ease::InOutCubic: return BothWays(Ease::InCubic, t);
        case Ease::InSine: return 1 - std::cos(t * PI / 2);
        case Ease::OutSine: return Mirrored(Ease::InSine, t);
        case Ease::InOutSine: return BothWays(Ease::InSine, t);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InBack: return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
        case Ease::OutBack: return Mirrored(Ease::InBack, t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * PI * 20 / 3);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace engine
