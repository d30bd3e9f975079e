/*
 * Follows one finger and turns its distance from the base into a steering vector. Press, drag and
 * rest all go through Place, which keeps the two images and the world's MoveInput in step.
 */
#include "framework/input/touch_joystick.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/widgets/rect_transform.h"
#include "framework/input/move_input.h"

namespace framework {

void TouchJoystick::Describe(Fields& fields) {
    FIELDS(fields, maxRange, deadZone, fullZone, restPosition);
    BIND(fields, background, knob);
}

void TouchJoystick::OnDisable() {
    // Without this the last tilt would stay in MoveInput and go on steering.
    Rest();
}

void TouchJoystick::OnPointerDown(const PointerEvent& event) {
    // Further fingers are ignored until the first is lifted.
    if (finger) return;
    finger = event.finger;
    Place(LocalPoint(event), Vec2(0));
}

void TouchJoystick::OnDrag(const PointerEvent& event) {
    if (finger != event.finger) return;
    const Vec2 point = LocalPoint(event);
    // With a range of 130 and a finger 200 from the base, the tilt is 130 and the base follows by
    // 70.
    const Vec2 tilt = Normalized(point - base) * std::min(glm::distance(point, base), maxRange);
    Place(point - tilt, tilt);
}

void TouchJoystick::OnPointerUp(const PointerEvent& event) {
    if (!finger || finger == event.finger) ResetJoystick();
}

void TouchJoystick::ResetJoystick() {
    Rest();
}

void TouchJoystick::Rest() {
    finger.reset();
    Place(restPosition, Vec2(0));
}

Vec2 TouchJoystick::LocalPoint(const PointerEvent& event) const {
    RectTransform& rect = RectTransform::Of(Object());
    return rect.ScreenToLocal(event.position) - rect.LocalRect().Center();
}

void TouchJoystick::Place(Vec2 newBase, Vec2 tilt) {
    base = newBase;
    RectTransform::Of(background->Object()).SetAnchoredPosition(base);
    RectTransform::Of(knob->Object()).SetAnchoredPosition(base + tilt);
    // A tilt of 0.335 of the range gives (0.335 - 0.12) / (0.55 - 0.12), which is half speed.
    const float strength = Clamp01((glm::length(tilt) / maxRange - deadZone) / (fullZone - deadZone));
    GetWorld().GetOrEmplace<MoveInput>().joystick = Normalized(tilt) * strength;
}

}  // namespace framework
