/*
 * Links coroutines into a chain that one TaskRun resumes at its innermost link. Awaiting a task
 * enters it at once, awaiting an Awaiter hands its Wait to the run, and a finished task goes back
 * to its caller.
 */
#include "engine/tasks/task.h"

#include "engine/tasks/scheduler.h"

namespace engine {

std::coroutine_handle<> Task::ReturnToCaller::await_suspend(Handle finished) noexcept {
    // The outermost task has no caller, so control returns to whoever resumed the run.
    if (const Handle caller = finished.promise().caller) return caller;
    return std::noop_coroutine();
}

Task::Handle Task::await_suspend(Handle caller) {
    // The awaited task needs the run too, since its own waits are registered there.
    handle.promise().run = caller.promise().run;
    handle.promise().caller = caller;
    return handle;
}

void Task::await_resume() const {
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}

void Awaiter::await_suspend(Task::Handle waiting) {
    waiting.promise().run->Suspend(waiting, std::move(wait));
}

Awaiter Frames(int count) {
    return {{.frames = count}, count < 1};
}

Awaiter NextFrame() {
    return Frames(1);
}

Awaiter Seconds(float seconds) {
    return {{.gameSeconds = seconds}, false};
}

Awaiter RealSeconds(float seconds) {
    return {{.realSeconds = seconds}, false};
}

Awaiter UntilTrue(std::function<bool()> condition) {
    // A condition that already holds skips the suspension.
    const bool over = condition();
    return {{.condition = std::move(condition)}, over};
}

bool TaskHandle::IsRunning() const {
    const auto held = run.lock();
    return held && !held->IsOver();
}

void TaskHandle::Stop() const {
    if (const auto held = run.lock()) held->Stop();
}

Awaiter TaskHandle::operator co_await() const {
    return UntilTrue([task = *this] { return !task.IsRunning(); });
}

}  // namespace engine
