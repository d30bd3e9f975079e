#pragma once

#include "engine/widgets/controls/pointer_receiver.h"
#include "engine/widgets/listeners.h"

namespace engine {

/// Offers an object's pointer events to whoever listens.
class EventTrigger final : public PointerReceiver {
public:
    /// The object's own, which it gets now if it has none.
    static EventTrigger& Of(GameObject& object) {
        auto* own = object.Get<EventTrigger>();
        return own ? *own : object.Add<EventTrigger>();
    }

    Listeners<const PointerEvent&> onPointerDown, onPointerUp, onClick;
    /// With a listener here the object keeps every drag that starts on it, from the first pixel.
    Listeners<const PointerEvent&> onDrag;

    void OnPointerDown(const PointerEvent& event) override { onPointerDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onPointerUp(event); }
    void OnClick(const PointerEvent& event) override { onClick(event); }
    bool TakesDrag(Vec2) override { return !onDrag.IsEmpty(); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
};

}  // namespace engine
