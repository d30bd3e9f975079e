#pragma once

#include "engine/render/camera.h"
#include "framework/prelude.h"

namespace framework {

/// What the player can see, kept once in a world. A FollowCamera enlists its camera.
struct PlayerView {
    Ref<Camera> camera;

    /// The point is on the screen, and clear of its edges. Without a camera every point is.
    bool Shows(Vec3 point) const;
};

}  // namespace framework
