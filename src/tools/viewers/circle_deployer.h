#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/controls/slider.h"
#include "foundation/prelude.h"

namespace zorvi {

/// Lays its children out on an upright circle around itself, clockwise from the top in the order of their names.
class CircleDeployer : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void SetRadius(float value);

private:
    float radius = 1;
    /// Optional: edits the radius.
    Ref<Slider> sliderRadius;
};

}  // namespace zorvi
