#pragma once

#include <optional>

#include "engine/widgets/rect_transform.h"

namespace engine {

class Painter;
struct Brush;
struct ClipRegion;

/// What a widget passes down to everything inside it.
struct Inheritance {
    float alpha = 1;
    float brightness = 1;
    /// Of this widget about its centre, for looks only.
    float squeeze = 1;
    bool takesTouches = true;
    bool interactable = true;
};

/// A component that lives in a rectangle on a canvas. Each kind answers the few of these questions that concern it.
class Widget : public Component {
public:
    void OnCreate() override { GetRect(); }

    RectTransform& GetRect() const { return RectTransform::Of(Object()); }

    /// It starts a tree of its own, whatever it lies in.
    virtual bool IsRoot() const { return false; }

    /// The axis along which the rectangle takes the length of its content, and that length for a given other side.
    virtual std::optional<int> FittedAxis() const { return std::nullopt; }
    virtual float ContentLength(Vec2 /*size*/) { return 0; }
    /// Hands the children their slots.
    virtual void Arrange(const Rect& /*rect*/) {}

    virtual void PassDown(Inheritance& /*inheritance*/) const {}
    virtual bool ClipsChildren() const { return false; }
    virtual void Clip(ClipRegion& /*region*/, const RectTransform::Location& /*location*/) const {}

    /// Whether a touch at `point`, which lies in `rect`, stops here.
    virtual bool StopsTouch(const Rect& /*rect*/, Vec2 /*point*/) const { return false; }

    virtual void Paint(Painter& /*painter*/, const Brush& /*brush*/, const Rect& /*rect*/) {}
    /// Around what Paint() puts in `rect`; nothing for a widget that paints nothing of its own.
    virtual std::optional<Rect> PaintedArea(const Rect& /*rect*/) { return std::nullopt; }
    /// Whether Paint() hides everything behind `rect`.
    virtual bool IsOpaque(Painter& /*painter*/, const Brush& /*brush*/, const Rect& /*rect*/) const { return false; }
};

}  // namespace engine
