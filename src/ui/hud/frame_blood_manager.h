#pragma once

#include "engine/widgets/image.h"
#include "foundation/prelude.h"

namespace zorvi {

/// The red frame that warns of low HP. The image on its object throbs for as long as that is active.
class FrameBloodManager : public Component {
public:
    static constexpr float FRAME_ALPHA_MIN = 0.65f;
    static constexpr float FRAME_ALPHA_MAX = 0.99f;
    static constexpr float DURATION_SEC = 1.5f;

    void OnEnable() override {
        Image& imageFrame = Object().Require<Image>();
        imageFrame.color.a = FRAME_ALPHA_MIN;
        tween = imageFrame.FadeTo(FRAME_ALPHA_MAX, DURATION_SEC).SetLoops(Tween::FOREVER, true);
    }
    void OnDisable() override { tween.Kill(); }

private:
    Tween tween;
};

}  // namespace zorvi
