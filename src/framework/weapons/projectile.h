#pragma once

#include "framework/health/hit_volume.h"
#include "framework/pools/poolable.h"

namespace framework {

/// Flies until its time is up, an obstacle stops it, or the HitVolume on its object strikes someone.
class Projectile : public Poolable {
public:
    /// Both return to the template's values whenever it is spent. The speed does not fall below 0.
    float speed = 14;
    float acceleration = 0;
    Vec3 direction = FORWARD;
    /// It flies on through those it hits.
    bool pierces = false;
    LayerMask blockedBy;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnContactEnter(GameObject& other) override;

    /// Plays the end feedback where it is.
    void End() override;

    void SetDirection(Vec3 newDirection, Quat rotation);
    void SetOwner(GameObject* owner);

private:
    Ref<HitVolume> volume;
    Ref<FeedbackPlayer> endFeedback;
    float launchSpeed = 0;
    float launchAcceleration = 0;
};

}  // namespace framework
