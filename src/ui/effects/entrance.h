#pragma once

#include "engine/widgets/canvas_group.h"
#include "foundation/prelude.h"

namespace zorvi {

/// Brings a widget on, in real time, whenever it becomes active: it grows or shrinks to its size while its
/// CanvasGroup, if it has one, fades in. During the delay it is neither seen nor touched.
class Entrance : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { tween.Kill(); }

private:
    void Show(float progress);

    float delay = 0;
    float seconds = 0.4f;
    float fromScale = 1;
    /// At 0 the widget dwindles away instead.
    float toScale = 1;
    Ease ease = Ease::OutCubic;
    Tween tween;
};

}  // namespace zorvi
