/*
 * Turns a finger's place along the track into a value, and shows that value by the fill's amount
 * and the handle's anchors. Presses and drags both end in SetValue(), which clamps and shows the
 * value before any listener hears of it.
 */
#include "engine/widgets/controls/slider.h"

#include "engine/scene/fields.h"

namespace engine {

Slider::Slider() {
    pressedScale = pressedBrightness = 1;
}

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    FIELDS(fields, value, minValue, maxValue, wholeNumbers, readOnly, fill, handle);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const auto [track, toScreen] = (handle ? RectTransform::Of(*handle->Object().Parent()) : GetRect()).Locate();
    // On a track 200 wide, a finger 50 from its left gives 0.25, which is 2.5 in a range from 0 to
    // 10. A finger off the track is clamped later.
    SetValue(glm::mix(minValue, maxValue, (toScreen.Inverse(event.position).x - track.min.x) / track.Size().x));
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // In an upside-down range minValue wins, where std::clamp would be undefined.
    value = std::max(minValue, std::min(wholeNumbers ? std::round(newValue) : newValue, maxValue));
    Show();
}

void Slider::SetRange(float least, float most) {
    minValue = least;
    maxValue = most;
    // Clamps the old value again; listeners hear only if that changes it.
    SetValue(value);
}

void Slider::Show() {
    if (fill) fill->fillAmount = NormalizedValue();
    if (handle) handle->anchorMin.x = handle->anchorMax.x = NormalizedValue();
}

}  // namespace engine
