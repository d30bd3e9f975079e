#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Makes its object fly, fall and bounce like a ball resting on the object's origin. It moves once a frame, so that
/// flight looks smooth at any frame rate.
class RigidBody : public Component {
public:
    Vec3 velocity{0};
    /// Stays where it is put.
    bool isKinematic = false;
    float mass = 1;
    float gravity = 9.81f;
    float radius = 0.25f;
    /// The shares of its speed that survive a bounce, off the surface and along it.
    float bounciness = 0.35f;
    float slipperiness = 0.6f;
    LayerMask blockedBy;

    /// Pushes with `force` for the length of one physics step.
    void AddForce(Vec3 force);

    void Describe(Fields& fields) override;
    void OnUpdate() override;

private:
    void Bounce(Vec3 normal);
};

}  // namespace engine
