/*
 * Bends linear progress into a curve from 0 to 1, with the In curves written out in Eased and the
 * Out and InOut forms derived from them by two helpers that call back into it.
 */
#include "engine/tasks/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

float Mirrored(Ease in, float t) {
    return 1 - Eased(in, 1 - t);
}

// With InQuad, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
float BothWays(Ease in, float t) {
    return t < 0.5f ? Eased(in, 2 * t) / 2 : 1 - Eased(in, 2 - 2 * t) / 2;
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
        case Ease::InSine: return 1 - std::cos(t * PI / 2);
        case Ease::OutSine: return Mirrored(Ease::InSine, t);
        case Ease::InOutSine: return BothWays(Ease::InSine, t);
        // Dips below 0 first: about -0.088 at 0.5.
        case Ease::InBack: return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
        case Ease::OutBack: return Mirrored(Ease::InBack, t);
    }
    return t;
}

}  // namespace engine
