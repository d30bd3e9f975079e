#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/scene/ref.h"
#include "engine/tasks/task.h"
#include "engine/tasks/tween.h"

namespace engine {

class Fields;
class GameObject;
class Transform;
class World;

/// The hooks that the world calls on a whole list of components at a time.
enum class Phase { Start, Update, LateUpdate, PhysicsStep };

/// A behaviour of an object. An exception that leaves a hook is reported to the world, and the frame goes on.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Names what XML may set; see fields.h. Runs once the whole template is built, before any hook.
    virtual void Describe(Fields&) {}

    /// Once, when the object is first active, whether or not this is enabled. Objects that become active together
    /// are all created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnPhysicsStep() {}
    virtual void OnContactEnter(GameObject& /*other*/) {}
    virtual void OnContactStay(GameObject& /*other*/) {}
    virtual void OnContactExit(GameObject& /*other*/) {}
    virtual void OnDisable() {}
    /// At the end of the frame, for those that were created. Refs to the dying objects still hold.
    virtual void OnDestroy() {}

    // Not to be used in a constructor.
    GameObject& Object() const { return *object; }
    World& GetWorld() const { return *world; }
    Transform& GetTransform() const;
    /// Game seconds since the last frame, or the length of the step within OnPhysicsStep.
    float DeltaTime() const;

    bool IsEnabled() const { return enabled; }
    /// Enabled, on an active object.
    bool IsRunning() const { return running; }
    void SetEnabled(bool value);

    /// Runs `task` now, up to its first wait. It ends when the object is deactivated or destroyed, and does not
    /// begin on an inactive one.
    TaskHandle StartTask(Task task);
    void StopAllTasks() { ++taskEpoch; }

    /// Calls `apply` every frame with the eased progress from 0 to 1. It ends when the object is destroyed.
    Tween StartTween(float seconds, std::function<void(float)> apply);

    /// Calls `action` after some game seconds, unless the object is destroyed first.
    Tween After(float seconds, std::function<void()> action);

    /// Wraps a callback so that it does nothing once this component is gone.
    template <class Callback>
    auto Guard(Callback callback) {
        return [self = Ref<Component>(this), callback = std::move(callback)](auto&&... arguments) mutable {
            if (self) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    friend class GameObject;
    friend class PhaseList;
    friend class TaskRun;
    friend class World;

    void EnsureCreated();
    void RefreshRunning();

    GameObject* object = nullptr;
    World* world = nullptr;
    /// A bit for each phase whose hook the concrete class overrides, so that the others cost nothing.
    unsigned phases = 0;
    std::array<int, 4> phaseSlots{-1, -1, -1, -1};
    uint32_t taskEpoch = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
};

template <class T>
constexpr unsigned PhasesOf() {
    using Inherited = void (Component::*)();
    // clang-format off
    const bool inherited[] = {requires { { &T::OnStart } -> std::same_as<Inherited>; },
                              requires { { &T::OnUpdate } -> std::same_as<Inherited>; },
                              requires { { &T::OnLateUpdate } -> std::same_as<Inherited>; },
                              requires { { &T::OnPhysicsStep } -> std::same_as<Inherited>; }};
// clang-format on
unsigned phases = 0;
for (unsigned phase = 0; phase < std::size(inherited); ++phase) phases |= inherited[phase] ? 0 : 1u << phase;
return phases;
}

}  // namespace engine
