/*
 * Draws a thumb whose length and place are worked out from the scroll view at each paint, so no
 * copy can fall out of step. SetValue() goes the other way and moves the view itself.
 */
#include "engine/widgets/controls/scrollbar.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/widgets/paint/painter.h"

namespace engine {
namespace {

constexpr float SHORTEST_THUMB = 0.1f;

}  // namespace

void Scrollbar::Describe(Fields& fields) {
    Graphic::Describe(fields);
    BIND(fields, view);
    thumb = Sprite::Read(fields, "thumb", GetWorld().resources);
}

void Scrollbar::Paint(Painter& painter, const Brush& brush, const Rect& rect) {
    const int axis = Axis();
    const float range = view->Range()[axis];
    if (range <= 0 || !thumb) return;
    // With content 1000 long and a range of 600, the thumb takes 0.4 of the track. Very long
    // content still leaves it a tenth.
    const float length = rect.Size()[axis] * std::max(1 - range / view->content->Size()[axis], SHORTEST_THUMB);
    Rect part = rect;
    part.min[axis] += (rect.Size()[axis] - length) * Value();
    part.max[axis] = part.min[axis] + length;
    painter.Paint(brush, part, color, *thumb);
}

float Scrollbar::Value() const {
    const float range = view->Range()[Axis()];
    const float share = range > 0 ? Clamp01(view->Offset()[Axis()] / range) : 0;
    // The offset grows downwards but the value upwards, hence the flip.
    return view->vertical ? 1 - share : share;
}

void Scrollbar::SetValue(float value) {
    Vec2 offset = view->Offset();
    offset[Axis()] = view->Range()[Axis()] * (view->vertical ? 1 - value : value);
    view->SetOffset(offset);
}

}  // namespace engine
