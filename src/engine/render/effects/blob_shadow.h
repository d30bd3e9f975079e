#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// A soft round shadow on the ground below its object. It shrinks and pales as the object rises.
class BlobShadow : public Drawable {
public:
    /// How far above the ground it lies, to clear the unevenness of floor tiles.
    static constexpr float LIFT = 0.04f;

    /// Grows with the object's scale.
    float radius = 0.7f;
    float opacity = 0.45f;
    /// The height of the ground in the world.
    float ground = 0;

    void Describe(Fields& fields) override;
    void Collect(DrawList& list) override;
};

}  // namespace engine
