/*
 * Fades a canvas group on request, from events with its own id or once at the start.
 */
#include "framework/scenes/screen_fader.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace framework {

void ScreenFader::Describe(Fields& fields) {
    FIELDS(fields, faderId, clearOnStartSeconds);
}

void ScreenFader::OnCreate() {
    GetWorld().events.Subscribe<FadeEvent>(*this, [this](const FadeEvent& request) {
        if (request.faderId == faderId) Fade(request);
    });
}

void ScreenFader::OnStart() {
    if (clearOnStartSeconds > 0) Fade({.cover = false, .seconds = clearOnStartSeconds});
}

void ScreenFader::Fade(const FadeEvent& request) {
    auto& group = Object().Require<CanvasGroup>();
    // Touches are blocked or let through as the fade begins, not when it ends.
    group.blocksTouches = request.cover;
    // Two fades at once would both write the alpha.
    fade.Kill();
    fade = group.FadeTo(request.cover ? 1 : 0, request.seconds).SetEase(request.ease);
    if (request.ignoreTimeScale) fade.InRealTime();
}

}  // namespace framework
