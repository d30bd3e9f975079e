/*
 * Hides the stick's background and knob between touches. A press shows both, and a reset, which
 * Initialize also calls, hides them again if NotDisplayedWhileWaiting is set; with the flag off, a
 * reset leaves them visible.
 */
#include "ui/hud/zorvi_touch_repositionable_joystick.h"

#include "engine/scene/fields.h"

namespace zorvi {

void ZorviTouchRepositionableJoystick::Describe(Fields& fields) {
    TouchJoystick::Describe(fields);
    FIELDS(fields, NotDisplayedWhileWaiting);
}

void ZorviTouchRepositionableJoystick::OnPointerDown(const PointerEvent& event) {
    SetVisibleController(true);
    TouchJoystick::OnPointerDown(event);
}

void ZorviTouchRepositionableJoystick::ResetJoystick() {
    TouchJoystick::ResetJoystick();
    SetVisibleController(!NotDisplayedWhileWaiting);
}

void ZorviTouchRepositionableJoystick::SetVisibleController(bool isVisible) {
    background->Object().SetActive(isVisible);
    knob->Object().SetActive(isVisible);
}

}  // namespace zorvi
