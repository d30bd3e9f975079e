#pragma once

#include "engine/widgets/widget.h"

namespace engine {

/// What a finger did. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the finger's last event.
    Vec2 delta{0};
    /// On a pointer up: the press ended without the finger lifting, for a scroll view took it over, its widget was
    /// hidden or the system took the touch away.
    bool cancelled = false;
};

/// A widget that answers touches. A press goes to the receivers of the nearest object that has any, from the widget
/// that was hit outwards, and stays with them until it ends. Every pointer down is followed by one pointer up.
class PointerReceiver : public Widget {
public:
    /// Its whole rectangle takes touches, unless an image on its object says where.
    bool StopsTouch(const Rect& rect, Vec2 point) const override;

    /// Whether a tap would do something.
    virtual bool IsInteractable() const { return true; }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the pointer up, when the finger lifted on the object it pressed and did not drag.
    virtual void OnClick(const PointerEvent&) {}
    /// A finger came down on this object or anywhere inside it.
    virtual void OnPressWithin(const PointerEvent&) {}
    /// Answers whether it used the turn of the mouse wheel.
    virtual bool OnWheel(float /*notches*/) { return false; }

    /// Asked from the pressed object outwards as the finger moves, until one agrees. `travel` is in canvas units.
    virtual bool TakesDrag(Vec2 /*travel*/) { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
