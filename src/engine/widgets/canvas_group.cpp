/*
 * Narrows the inheritance it is handed: alpha multiplies and the flags are and-ed, so 0.5 within
 * 0.5 gives 0.25 and no inner group can lift an outer lock.
 */
#include "engine/widgets/canvas_group.h"

#include "engine/scene/fields.h"
#include "engine/widgets/tween_value.h"

namespace engine {

void CanvasGroup::Describe(Fields& fields) {
    FIELDS(fields, alpha, interactable, blocksTouches);
}

void CanvasGroup::PassDown(Inheritance& inheritance) const {
    inheritance.alpha *= Clamp01(alpha);
    inheritance.interactable &= interactable;
    inheritance.takesTouches &= blocksTouches;
}

Tween CanvasGroup::FadeTo(float target, float seconds) {
    return TweenValue(*this, alpha, target, seconds);
}

}  // namespace engine
