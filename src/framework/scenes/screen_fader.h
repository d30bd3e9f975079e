#pragma once

#include "engine/widgets/canvas_group.h"
#include "framework/prelude.h"

namespace framework {

/// Asks the faders of one id to cover the screen or to clear it.
struct FadeEvent {
    bool cover;
    float seconds;
    Ease ease = Ease::OutCubic;
    int faderId = 0;
    bool ignoreTimeScale = true;
};

/// Fades the canvas group of its object when a FadeEvent asks. While it covers, it takes every touch.
class ScreenFader : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

private:
    void Fade(const FadeEvent& request);

    int faderId = 0;
    /// Above zero, the fader clears the screen by itself when its scene starts.
    float clearOnStartSeconds = 0;
    Tween fade;
};

}  // namespace framework
