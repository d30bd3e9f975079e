/*
 * Locks onto the first matching object that touches the trigger and moves its own object towards
 * it until that contact ends.
 */
#include "framework/zones/magnet.h"

#include "engine/scene/fields.h"

namespace framework {

void Magnet::Describe(Fields& fields) {
    FIELDS(fields, targetLayers, offset, acceleration, maxSpeed);
}

void Magnet::OnContactEnter(GameObject& other) {
    if (target || !targetLayers.Contains(other.layer)) return;
    target = &other;
    speed = 0;
}

void Magnet::OnContactExit(GameObject& other) {
    if (target == &other) target = nullptr;
}

void Magnet::OnUpdate() {
    if (!target) return;
    // By the default values, full speed is reached after 22 / 40 = 0.55 seconds.
    speed = Approach(speed, maxSpeed, acceleration * DeltaTime());
    const Vec3 goal = target->transform.Position() + offset;
    GetTransform().SetPosition(Approach(GetTransform().Position(), goal, speed * DeltaTime()));
}

}  // namespace framework
