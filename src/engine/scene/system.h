#pragma once

namespace engine {

/// A service with work of its own in every frame. Systems are called in the order they were given to the world.
class System {
public:
    virtual ~System() = default;

    /// Before any component, with this frame's input in place.
    virtual void BeginFrame() {}
    /// After the components' OnPhysicsStep.
    virtual void PhysicsStep() {}
    /// After the components' OnUpdate, tasks and tweens.
    virtual void Update() {}
    /// After the components' OnLateUpdate and the frame's destruction: the scene is as it will be drawn.
    virtual void LateUpdate() {}
};

}  // namespace engine
