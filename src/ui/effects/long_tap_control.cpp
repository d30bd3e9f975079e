/*
 * A press starts the Hold coroutine, which waits out the press time and then repeats its action
 * for as long as isPressDown is set. The release clears that flag, and runs the tap action only if
 * no repeat has begun.
 */
#include "ui/effects/long_tap_control.h"

#include "engine/scene/fields.h"
#include "engine/widgets/controls/event_trigger.h"

namespace zorvi {

void LongTapControl::Describe(Fields& fields) {
    FIELDS(fields, LongTapPressTime, ProcessInterval);
}

void LongTapControl::OnCreate() {
    EventTrigger& eventTrigger = EventTrigger::Of(Object());
    eventTrigger.onPointerDown.Add([this](const PointerEvent&) {
        // A coroutine still waiting from the last press would find isPressDown set again and
        // repeat alongside the new one.
        PressTask.Stop();
        PressTask = StartTask(Hold());
    });
    eventTrigger.onPointerUp.Add([this](const PointerEvent& event) { Release(event.cancelled); });
}

// A press that a scroll view took over was no tap.
void LongTapControl::Release(bool isCancelled) {
    if (!std::exchange(isPressDown, false)) return;
    if (!isRunLongTapProcess && !isCancelled && NotLongTapAfterProcess) NotLongTapAfterProcess();
}

Task LongTapControl::Hold() {
    isRunLongTapProcess = false;
    isPressDown = true;
    // With the default times the action runs at 0.3 seconds, 0.5, 0.7 and so on. A release before
    // 0.3 leaves the wait running, but the loop is then never entered.
    co_await Seconds(LongTapPressTime);
    while (isPressDown) {
        isRunLongTapProcess = true;
        if (DuringTapProcess) DuringTapProcess();
        co_await Seconds(ProcessInterval);
        if (DuringTapProcessAfterInterval) DuringTapProcessAfterInterval();
    }
}

}  // namespace zorvi
