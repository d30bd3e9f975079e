#pragma once

#include "engine/platform/input.h"
#include "framework/prelude.h"

namespace framework {

/// Where the player steers, kept once in a world: the touch joystick, or else WASD and the arrows.
struct MoveInput {
    /// Within the unit circle, y up the screen.
    Vec2 joystick{0};
    /// The camera's turn about y, which says where up the screen leads.
    float cameraHeading = 0;

    /// On the ground plane, no longer than 1.
    Vec3 Direction(const Input& input) const;
};

}  // namespace framework
