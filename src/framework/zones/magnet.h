#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "framework/prelude.h"

namespace framework {

/// Pulls its object, ever faster, to the first thing of the target layers that touches its trigger.
class Magnet : public Component {
public:
    LayerMask targetLayers;
    /// From the target's position to where the object is pulled.
    Vec3 offset{0, 0.6f, 0};
    float acceleration = 40;
    float maxSpeed = 22;

    void Describe(Fields& fields) override;
    void OnContactEnter(GameObject& other) override;
    void OnContactExit(GameObject& other) override;
    void OnUpdate() override;

private:
    Ref<GameObject> target;
    float speed = 0;
};

}  // namespace framework
