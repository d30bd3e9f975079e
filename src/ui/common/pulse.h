#pragma once

#include "engine/widgets/canvas_group.h"
#include "foundation/prelude.h"

namespace zorvi {

/// Draws the eye: its object swells and its CanvasGroup, if it has one, dims, to and fro in real time.
class Pulse : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { group = Object().Get<CanvasGroup>(); }
    void OnUpdate() override;

private:
    float seconds = 1.6f;
    float leastAlpha = 1;
    float greatestScale = 1;
    Ref<CanvasGroup> group;
};

}  // namespace zorvi
