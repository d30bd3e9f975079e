#pragma once

#include "engine/scene/component.h"
#include "framework/game_events.h"

namespace framework {

/// Keeps its object at `distance` from a target, looking the way it was placed. Answers CameraShake events.
class FollowCamera : public Component {
public:
    float distance = 27;
    /// How fast it catches up; see Damping().
    float followRate = 9;
    /// A target that is further off has been moved, not walked, and the camera cuts to it.
    float cutDistance = 12;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateUpdate() override;

    /// Cuts to `object` and follows it from there.
    void Follow(GameObject& object);

private:
    void Shake(const CameraShake& request);
    float ShakeStrength() const;
    Vec3 ShakeOffset() const;

    Ref<GameObject> target;
    Vec3 focus{0};
    CameraShake shake;
    float shakeAge = 0;
};

}  // namespace framework
