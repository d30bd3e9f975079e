#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/tasks/ease.h"
#include "engine/tasks/task.h"

namespace engine {

class Component;
class GameObject;
class World;
struct TweenState;

/// Refers to a running tween, or to none. Set it up in the frame that starts it; a sequence is a task that awaits
/// one tween after another.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all; with `yoyo`, every other time backwards.
    Tween SetLoops(int count, bool yoyo = false) const;
    /// Goes on at time scale 0.
    Tween InRealTime() const;
    Tween OnComplete(std::function<void()> action) const;

    bool IsPlaying() const;
    /// Leaves the value where it is, and does not complete.
    void Kill() const;
    /// Jumps to the end and completes.
    void Complete() const;

    Awaiter operator co_await() const;

private:
    template <class Change>
    Tween Changed(Change change) const;

    std::weak_ptr<TweenState> state;
};

/// Advances the tweens of a world.
class Tweener {
public:
    explicit Tweener(World& world) : world(world) {}

    Tween Start(Component& owner, float seconds, std::function<void(float)> apply);
    void Advance();

private:
    World& world;
    std::vector<std::shared_ptr<TweenState>> states;
};

/// Goes from the scale that `target` has when the delay is over, and does nothing once it is gone.
Tween ScaleTo(Component& owner, GameObject& target, Vec3 localScale, float seconds);

}  // namespace engine
