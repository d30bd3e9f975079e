#pragma once

#include <optional>

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls/pointer_receiver.h"
#include "framework/prelude.h"

namespace framework {

/// Steers the player through MoveInput. Its own rectangle takes the touches, and its base goes to wherever the first
/// finger comes down. "Background" and "Knob" are its children, both anchored in the middle.
class TouchJoystick : public PointerReceiver {
public:
    /// How far the knob travels, in canvas units. A finger that goes further drags the base along.
    float maxRange = 130;
    /// Shares of that range: nothing happens inside the first, and the speed is full from the second on.
    float deadZone = 0.12f;
    float fullZone = 0.55f;

    void Describe(Fields& fields) override;
    void OnStart() override { Initialize(); }
    void OnDisable() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool TakesDrag(Vec2) override { return true; }
    void OnDrag(const PointerEvent& event) override;

    /// Lets go of the finger, and puts base and knob back where they rest.
    virtual void ResetJoystick();

protected:
    virtual void Initialize() { Rest(); }

    Ref<CanvasGroup> background, knob;

private:
    Vec2 LocalPoint(const PointerEvent& event) const;
    void Place(Vec2 newBase, Vec2 tilt);
    void Rest();

    std::optional<int> finger;
    Vec2 restPosition{0};
    Vec2 base{0};
};

}  // namespace framework
