/*
 * Pairs the start and end feedbacks of a timed state through `shown`, which also tells whether
 * there is a state to end.
 */
#include "framework/characters/abilities/status_ability.h"

#include "engine/scene/fields.h"

namespace framework {

void StatusAbility::Describe(Fields& fields) {
    FIELDS(fields, startFeedback, stopFeedback);
}

void StatusAbility::ShowStart() {
    shown = true;
    if (startFeedback) startFeedback->Play();
}

void StatusAbility::ShowEnd() {
    if (!std::exchange(shown, false)) return;
    if (startFeedback) startFeedback->Stop();
    if (stopFeedback) stopFeedback->Play();
}

void StatusAbility::RestartTimer(Task task) {
    // The old timer must not live on, or it would end the renewed state early.
    timer.Stop();
    timer = StartTask(std::move(task));
}

void StatusAbility::EndIfShown() {
    if (shown) EndStatus();
}

}  // namespace framework
