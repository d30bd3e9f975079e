#include "engine/tasks/scheduler.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

/// Sixty frames of 1/60 s must make a second, however they were rounded.
constexpr double TIME_TOLERANCE = 1e-5;

}  // namespace

TaskRun::TaskRun(Component& owner, Task task, const Time& time)
    : owner(&owner), epoch(owner.taskEpoch), task(std::move(task)), time(time), innermost(this->task.handle) {
    innermost.promise().run = this;
}

void TaskRun::Suspend(Task::Handle waiting, Wait wait) {
    innermost = waiting;
    dueFrame = time.frame + wait.frames;
    dueTime = time.now + wait.gameSeconds - TIME_TOLERANCE;
    dueRealTime = time.realNow + wait.realSeconds - TIME_TOLERANCE;
    condition = std::move(wait.condition);
}

void TaskRun::ResumeIfDue() {
    if (time.frame < dueFrame || time.now < dueTime || time.realNow < dueRealTime || IsOver()) return;
    try {
        if (condition && !condition()) return;
    } catch (...) {
        Stop();
        throw;
    }
    innermost.resume();
    if (task.handle.done()) task.await_resume();
}

TaskHandle Scheduler::Start(Component& owner, Task task) {
    const auto run = runs.emplace_back(std::make_shared<TaskRun>(owner, std::move(task), world.time));
    world.Guarded([&] { run->ResumeIfDue(); });
    return TaskHandle(run);
}

void Scheduler::Resume() {
    for (size_t index = 0, count = runs.size(); index < count; ++index)
        world.Guarded([run = runs[index].get()] { run->ResumeIfDue(); });
    Sweep();
}

void Scheduler::Sweep() {
    // Unwinding runs destructors of game code, which may start tasks: it waits until the list is whole again.
    std::vector<std::shared_ptr<TaskRun>> over;
    for (auto& run : runs)
        if (run->IsOver()) over.push_back(std::move(run));
    if (!over.empty()) std::erase(runs, nullptr);
}

}  // namespace engine
