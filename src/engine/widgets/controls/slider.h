#pragma once

#include "engine/widgets/controls/control.h"
#include "engine/widgets/image.h"

namespace engine {

/// A value within a range, shown from left to right by a fill and a handle.
class Slider final : public Control {
public:
    Slider();

    void Describe(Fields& fields) override;
    void OnEnable() override { Show(); }
    bool IsInteractable() const override { return interactable && !readOnly; }
    bool StopsTouch(const Rect&, Vec2) const override { return !readOnly; }
    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrag(Vec2) override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;

    float Value() const { return value; }
    float MaxValue() const { return maxValue; }
    /// From 0 to 1; 0 in an empty range.
    float NormalizedValue() const;

    /// Clamped to the range. The listeners hear of a change.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    void SetRange(float least, float most);

    Listeners<float> onValueChanged;
    /// A gauge: it takes no input and does not dim.
    bool readOnly = false;
    bool wholeNumbers = false;
    Ref<Image> fill;

private:
    void Show();

    float value = 0, minValue = 0, maxValue = 1;
    /// Runs along its parent's width, which is also the stretch that a finger drags over.
    Ref<RectTransform> handle;
};

}  // namespace engine
