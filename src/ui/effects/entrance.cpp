/*
 * Each time the object is enabled, one tween drives its scale and its alpha together through Show.
 */
#include "ui/effects/entrance.h"

#include "engine/scene/fields.h"

namespace zorvi {

void Entrance::Describe(Fields& fields) {
    FIELDS(fields, delay, seconds, fromScale, toScale, ease);
}

void Entrance::OnEnable() {
    Show(0);
    // Show(0) leaves the widget at fromScale, so for the length of a delay it is shrunk to
    // nothing.
    if (delay > 0) GetTransform().SetLocalScale(Vec3(0));
    tween = StartTween(seconds, [this](float progress) { Show(progress); }).SetEase(ease).SetDelay(delay).InRealTime();
}

void Entrance::Show(float progress) {
    GetTransform().SetLocalScale(Vec3(glm::mix(fromScale, toScale, progress)));
    // An ease that overshoots may carry the scale past its goal, but alpha stays within 0 and 1.
    if (auto* group = Object().Get<CanvasGroup>()) group->alpha = Clamp01(progress);
}

}  // namespace zorvi
