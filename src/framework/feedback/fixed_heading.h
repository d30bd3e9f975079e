#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "framework/prelude.h"

namespace framework {

/// Keeps its object from turning with its parents, so that an effect that rides on a character faces the camera.
class FixedHeading : public Component {
public:
    void OnLateUpdate() override { GetTransform().SetRotation(NO_ROTATION); }
};

}  // namespace framework
