/*
 * Reads `alpha` after `color`, so that a separate alpha has the last word, and fades that same
 * alpha.
 */
#include "engine/widgets/graphic.h"

#include "engine/scene/fields.h"
#include "engine/widgets/tween_value.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
    FIELDS(fields, color, blocksTouches);
    fields.Read("alpha", color.a);
}

Tween Graphic::FadeTo(float alpha, float seconds) {
    return TweenValue(*this, color.a, alpha, seconds);
}

}  // namespace engine
