#pragma once

#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

namespace engine {

/// A thumb that shows which part of its content a scroll view is at. It is not seen when all of the content fits.
class Scrollbar final : public Graphic {
public:
    Scrollbar() { blocksTouches = false; }

    void Describe(Fields& fields) override;
    void Paint(Painter& painter, const Brush& brush, const Rect& rect) override;

    /// 1 at the top or the right end, 0 at the other.
    float Value() const;
    void SetValue(float value);

private:
    int Axis() const { return view->vertical ? 1 : 0; }

    Ref<ScrollView> view;
    const Sprite* thumb = nullptr;
};

}  // namespace engine
