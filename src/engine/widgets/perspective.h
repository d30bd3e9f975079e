#pragma once

#include "engine/scene/fields.h"

namespace engine {

/// Shows the 3D object of a screen canvas that bears it in perspective. What lies in the canvas keeps its size.
class Perspective final : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(fields, distance); }

    /// How far the eye is in front of the parent widget's pivot, in canvas units.
    float distance = 2400;
};

}  // namespace engine
