/*
 * Turns touches into calls on the receivers around the object that was hit. Each finger has an
 * entry from Press() to Release(), and Move() decides when its press becomes a drag. Handlers may
 * change the entries, so the finger's state is settled before Send() calls them.
 */
#include "engine/widgets/pointer_router.h"

#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"

namespace engine {
namespace {

// The canvas itself is still visited; the step after it ends the walk.
GameObject* Outward(const GameObject& object) {
    return object.Get<Canvas>() ? nullptr : object.Parent();
}

/// The nearest object from `start` outwards with an enabled receiver that agrees.
template <class Question>
GameObject* AskOutwards(GameObject* start, Question agrees) {
    for (GameObject* object = start; object; object = Outward(*object))
        for (PointerReceiver* receiver : object->GetAll<PointerReceiver>())
            if (receiver->IsEnabled() && agrees(*receiver)) return object;
    return nullptr;
}

}  // namespace

GameObject* PointerRouter::ReceiverOf(GameObject* hit) {
    return AskOutwards(hit, [](PointerReceiver&) { return true; });
}

void PointerRouter::Handle(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Down) return Press(touch);
    const auto finger = fingers.find(touch.finger);
    if (finger == fingers.end()) return;
    // A finger lifted at a new position is moved there first, so that a drag gets its last step. A
    // cancel skips this.
    if (touch.phase != TouchPhase::Cancel && touch.position != finger->second.event.position)
        Move(finger->second, touch.position);
    // Looked up again by number, since a handler called by Move() may already have ended this
    // press.
    if (touch.phase != TouchPhase::Move) Release(touch.finger, touch.phase == TouchPhase::Cancel);
}

void PointerRouter::TurnWheel(Vec2 position, float notches) {
    // OnWheel() both acts and answers: the first receiver to return true ends the walk, and those
    // further out are not asked.
    AskOutwards(find(position), [notches](PointerReceiver& receiver) { return receiver.OnWheel(notches); });
}

void PointerRouter::DropLostPresses() {
    const auto isLost = [](const auto& entry) {
        const GameObject* held = entry.second.dragged ? entry.second.dragged : entry.second.pressed;
        return held && !held->IsActive();
    };
    // The search starts over after each release, because a handler may have erased other fingers
    // and left an iterator dangling.
    for (auto lost = fingers.begin(); (lost = std::ranges::find_if(fingers, isLost)) != fingers.end();)
        Release(lost->first, true);
}

void PointerRouter::Press(const TouchEvent& touch) {
    // A second press of a finger that is still held cancels the first.
    Release(touch.finger, true);
    const PointerEvent event{touch.finger, touch.position, touch.position};
    GameObject* target = ReceiverOf(find(touch.position));
    // Kept even when nothing was hit, so the finger still counts.
    fingers[touch.finger] = {event, target};
    for (GameObject* object = target; object; object = Outward(*object))
        Send(object, &PointerReceiver::OnPressWithin, event);
    Send(target, &PointerReceiver::OnPointerDown, event);
}

void PointerRouter::Move(Finger& finger, Vec2 position) {
    const Finger before = finger;
    finger.event.delta = position - finger.event.position;
    finger.event.position = position;
    if (!finger.dragged) finger.dragged = FindDragger(finger);
    // When another object takes the drag, the pressed one gets a cancelled OnPointerUp() and no
    // click. An object that drags itself stays pressed until the release.
    if (finger.dragged && finger.dragged != finger.pressed) finger.pressed = nullptr;

    const auto [event, pressed, dragged] = Finger(finger);
    PointerEvent takenOver = event;
    takenOver.cancelled = true;
    if (pressed != before.pressed) Send(before.pressed, &PointerReceiver::OnPointerUp, takenOver);
    if (dragged != before.dragged) Send(dragged, &PointerReceiver::OnBeginDrag, event);
    Send(dragged, &PointerReceiver::OnDrag, event);
}

void PointerRouter::Release(int number, bool cancelled) {
    // Out of the map before any handler runs, so one that ends the same press again finds nothing.
    const auto ended = fingers.extract(number);
    if (!ended) return;
    auto& [event, pressed, dragged] = ended.mapped();
    event.cancelled = cancelled;
    Send(pressed, &PointerReceiver::OnPointerUp, event);
    Send(dragged, &PointerReceiver::OnEndDrag, event);
    // Searched anew after the handlers above. A click needs the finger to lift over the receiver
    // it pressed, without a drag.
    if (pressed && !cancelled && !dragged && ReceiverOf(find(event.position)) == pressed)
        Send(pressed, &PointerReceiver::OnClick, event);
}

GameObject* PointerRouter::FindDragger(const Finger& finger) const {
    // The whole way since the press, in canvas units: 30 pixels at a scale factor of 2 are 15, so
    // receivers judge distances alike on different screens.
    const Vec2 travel = (finger.event.position - finger.event.pressPosition) / Canvas::ScaleFactorFor(world.screenSize);
    return AskOutwards(finger.pressed, [travel](PointerReceiver& receiver) { return receiver.TakesDrag(travel); });
}

void PointerRouter::Send(GameObject* object, Hook hook, const PointerEvent& event) {
    if (!object) return;
    for (PointerReceiver* receiver : object->GetAll<PointerReceiver>())
        if (receiver->IsEnabled()) world.Guarded([&] { (receiver->*hook)(event); });
}

}  // namespace engine
