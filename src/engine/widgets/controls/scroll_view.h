#pragma once

#include "engine/widgets/controls/pointer_receiver.h"

namespace engine {

/// Lets a finger or the wheel move `content`, which is anchored to its top left, behind its rectangle. The content
/// glides on after a flick and springs back from beyond its ends, in real time. Put a Mask beside it.
class ScrollView final : public PointerReceiver {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
    void OnDisable() override;

    bool IsInteractable() const override { return false; }
    void OnPressWithin(const PointerEvent&) override { velocity = Vec2(0); }
    bool OnWheel(float notches) override;
    bool TakesDrag(Vec2 travel) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }

    /// How far the view has moved right and down over the content, in canvas units.
    Vec2 Offset() const;
    /// Clamped to the range; stops any gliding.
    void SetOffset(Vec2 offset);
    /// The largest offset.
    Vec2 Range() const;
    void ScrollToTop() { SetOffset(Vec2(0)); }
    /// Moves no further than it takes to show `target`, a widget in the content.
    void ScrollIntoView(GameObject& target);

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

private:
    Vec2 Axes() const { return {horizontal, vertical}; }
    void Place(Vec2 offset);
    void Glide(float seconds);

    Vec2 velocity{0};
    bool dragging = false;
    Vec2 grabPoint{0}, grabOffset{0}, lastOffset{0};
};

}  // namespace engine
