/*
 * Moves the front fill at once, while a loss leaves the trail standing for a moment before it
 * shrinks to the fill.
 */
#include "framework/feedback/progress_bar.h"

#include "engine/scene/fields.h"

namespace framework {
namespace {

constexpr float TRAIL_DELAY = 0.3f;
constexpr float TRAIL_SECONDS = 0.3f;

}  // namespace

void ProgressBar::Describe(Fields& fields) {
    BIND(fields, fill, trail);
}

void ProgressBar::SetValue(float value, float min, float max) {
    const float before = std::exchange(fill->fillAmount, max > min ? Clamp01((value - min) / (max - min)) : 0);
    // A gain lifts the trail along, so it is never shorter than the fill.
    trail->fillAmount = std::max(trail->fillAmount, Progress());
    if (Progress() < before) OnLoss();
}

void ProgressBar::OnLoss() {
    catchUp.Kill();
    // Progress() is read at each step, so the trail ends at the fill as it is by then.
    const auto shrink = [this, from = trail->fillAmount](float t) {
        trail->fillAmount = glm::mix(from, Progress(), t);
    };
    catchUp = StartTween(TRAIL_SECONDS, shrink).SetDelay(TRAIL_DELAY);
}

}  // namespace framework
