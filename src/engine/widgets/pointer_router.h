#pragma once

#include <functional>
#include <map>

#include "engine/platform/input.h"
#include "engine/widgets/controls/pointer_receiver.h"

namespace engine {

/// Follows each finger from its press to its release, and tells the widgets concerned.
class PointerRouter {
public:
    /// Answers the widget that a touch at a point would operate: null when there is none or it is locked.
    using Finder = std::function<GameObject*(Vec2)>;

    PointerRouter(World& world, Finder finder) : world(world), find(std::move(finder)) {}

    /// The nearest object from `hit` outwards, within its canvas, that answers touches.
    static GameObject* ReceiverOf(GameObject* hit);

    void Handle(const TouchEvent& touch);
    void TurnWheel(Vec2 position, float notches);
    /// Cancels the presses whose widgets have been hidden.
    void DropLostPresses();

    int FingerCount() const { return static_cast<int>(fingers.size()); }

private:
    struct Finger {
        PointerEvent event;
        Ref<GameObject> pressed, dragged;
    };
    using Hook = void (PointerReceiver::*)(const PointerEvent&);

    // A handler may end any press, so these work on their own copy of the finger once they call one.
    void Press(const TouchEvent& touch);
    void Move(Finger& finger, Vec2 position);
    void Release(int number, bool cancelled);
    GameObject* FindDragger(const Finger& finger) const;
    void Send(GameObject* object, Hook hook, const PointerEvent& event);

    World& world;
    Finder find;
    std::map<int, Finger> fingers;
};

}  // namespace engine
