#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/frame_time.h"

namespace engine {

/// A started task with the tasks it is awaiting, and the moment at which the innermost goes on.
class TaskRun {
public:
    TaskRun(Component& owner, Task task, const Time& time);

    bool IsOver() const { return stopped || !owner || owner->taskEpoch != epoch || task.handle.done(); }
    void Stop() { stopped = true; }
    void Suspend(Task::Handle waiting, Wait wait);

    /// Throws what the task threw; it is then over.
    void ResumeIfDue();

private:
    Ref<Component> owner;
    uint32_t epoch;
    Task task;
    const Time& time;
    Task::Handle innermost;
    int64_t dueFrame = 0;
    double dueTime = 0;
    double dueRealTime = 0;
    std::function<bool()> condition;
    bool stopped = false;
};

/// Resumes the tasks of a world once a frame, in the order they were started.
class Scheduler {
public:
    explicit Scheduler(World& world) : world(world) {}

    TaskHandle Start(Component& owner, Task task);
    void Resume();

    /// Unwinds the tasks that are over. Their owners must still exist, and none may be executing.
    void Sweep();

private:
    World& world;
    std::vector<std::shared_ptr<TaskRun>> runs;
};

}  // namespace engine
