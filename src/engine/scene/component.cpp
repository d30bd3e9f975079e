/*
 * Connects a component to its world's clock, tasks and tweens, and derives `running` from whether
 * it is created, enabled and on an active object.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {

Transform& Component::GetTransform() const {
    return object->transform;
}

float Component::DeltaTime() const {
    return world->time.inPhysicsStep ? Time::STEP : world->time.delta;
}

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshRunning();
}

TaskHandle Component::StartTask(Task task) {
    return object->IsActive() ? world->tasks.Start(*this, std::move(task)) : TaskHandle();
}

Tween Component::StartTween(float seconds, std::function<void(float)> apply) {
    return world->tweens.Start(*this, seconds, std::move(apply));
}

Tween Component::After(float seconds, std::function<void()> action) {
    return StartTween(seconds, nullptr).OnComplete(std::move(action));
}

void Component::EnsureCreated() {
    // The flag is set before the hook runs, so a call made from within OnCreate does not repeat
    // it.
    if (!std::exchange(created, true)) world->Guarded([this] { OnCreate(); });
}

void Component::RefreshRunning() {
    const bool wanted = created && enabled && object->IsActive();
    // Hooks run only on a change, with `running` and the phase lists already updated, so OnEnable
    // and OnDisable alternate.
    if (wanted == std::exchange(running, wanted)) return;
    for (PhaseList& list : world->phaseLists) wanted ? list.Add(*this) : list.Remove(*this);
    world->Guarded([&] { wanted ? OnEnable() : OnDisable(); });
}

}  // namespace engine
