#pragma once

#include <optional>

#include "engine/scene/game_object.h"
#include "engine/widgets/paint/affine.h"

namespace engine {

class Widget;

/// A widget's rectangle, anchored in its parent's; y is up. The object's local position is the offset of the pivot
/// from its anchor, so moving, scaling and turning the object does the same to the widget.
///
/// Nothing is stored that could go stale: every answer is worked out from the tree as it stands, active or not.
class RectTransform final : public Component {
public:
    /// The object's own, which it gets now, filling its parent, if it has none.
    static RectTransform& Of(GameObject& object);
    /// That of a child that takes part in its parent's canvas: null when it is switched off, about to be destroyed,
    /// a canvas of its own or a 3D object.
    static RectTransform* OfMember(GameObject& child);

    void Describe(Fields& fields) override;

    /// Shares of the parent's rectangle. Where they differ, the widget stretches with the parent.
    Vec2 anchorMin{0}, anchorMax{1};
    Vec2 pivot{0.5f};
    /// The size less the distance between the anchors.
    Vec2 sizeDelta{0};
    /// The parent's layout leaves this widget where its anchors put it.
    bool ignoreLayout = false;

    Vec2 AnchoredPosition() const { return GetTransform().LocalPosition(); }
    void SetAnchoredPosition(Vec2 position);
    /// Gives it a fixed size, with anchor and pivot at that share of the parent and of itself.
    void Pin(Vec2 size, Vec2 anchor = Vec2(0.5f));

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

    /// In the widget's own space, whose origin is the pivot.
    Rect LocalRect() { return Locate().rect; }
    Vec2 Size() { return LocalRect().Size(); }
    /// In pixels from the bottom left. For widgets on a screen canvas.
    Rect ScreenRect();
    Vec2 ScreenToLocal(Vec2 screenPoint);
    bool ContainsScreenPoint(Vec2 screenPoint) { return LocalRect().Contains(ScreenToLocal(screenPoint)); }

    // For layouts and the walk over a canvas.

    struct Location {
        Rect rect;
        Affine toScreen;
    };

    Location Locate();
    /// The parent's children must have been arranged.
    Location LocateIn(const Location& parent);
    /// Lets the object's layout, if it has one, hand out its children's slots.
    void ArrangeChildren(const Rect& rect);
    Vec2 SizeIn(Vec2 room);
    /// Whether the size along that axis follows the room it is given.
    bool Stretches(int axis);
    /// The object's enabled and disabled widget components.
    const std::vector<Widget*>& Parts();

    /// The part of the parent that its layout has set aside; it stands in for the parent's rectangle.
    std::optional<Rect> slot;

private:
    void SetOffsets(Vec2 low, Vec2 high);

    std::vector<Widget*> parts;
    size_t componentsSeen = 0;
};

}  // namespace engine
