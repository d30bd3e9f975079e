/*
 * Shows a number's change in a label by a tween that rewrites the text at each step.
 */
#include "ui/effects/zorvi_effect.h"

#include "foundation/util/formatting.h"

namespace zorvi::ZorviEffect {

Tween CoutUpDownAnimationText(Text& label, int initialValue, int finalValue, float seconds) {
    // With nothing to count, the text is set at once and the caller gets an empty tween.
    if (initialValue == finalValue) {
        label.SetText(ZorviUtil::WithCommma(finalValue));
        return {};
    }
    // From 100 to 200, a progress of 0.25 shows 125.
    return label.StartTween(seconds, [&label, initialValue, finalValue](float t) {
        // A float cannot count a full wallet exactly.
        label.SetText(ZorviUtil::WithCommma(std::llrint(std::lerp(initialValue, finalValue, double{t}))));
    });
}

}  // namespace zorvi::ZorviEffect
