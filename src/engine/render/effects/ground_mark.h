#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/render/drawable.h"

namespace engine {

/// A picture that lies flat on the ground under its object, such as a ring round a character's feet. It is drawn with
/// the shadows, over the floor and under every body and all that is translucent, and takes neither light nor fog.
class GroundMark : public Drawable {
public:
    /// A stock sprite or the path of a picture.
    std::string sprite = "ring";
    /// Half its width. Grows with the object's scale.
    float radius = 1;
    /// Multiplies the picture's.
    Color color = WHITE;
    /// The height of the ground in the world.
    float ground = 0;

    void Describe(Fields& fields) override;
    void Collect(DrawList& list) override;
};

}  // namespace engine
