#pragma once

#include "engine/core/color.h"
#include "engine/widgets/widget.h"

namespace engine {

/// A widget that is seen: an image or a text.
class Graphic : public Widget {
public:
    void Describe(Fields& fields) override;
    bool StopsTouch(const Rect&, Vec2) const override { return blocksTouches; }
    std::optional<Rect> PaintedArea(const Rect& rect) override { return rect; }

    Color color;
    /// A touch that stops here goes to the nearest control among the object and its ancestors.
    bool blocksTouches = true;

    Tween FadeTo(float alpha, float seconds);
};

}  // namespace engine
