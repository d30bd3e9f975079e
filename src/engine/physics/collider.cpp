/*
 * Places a collider's shape in the world and ties its life to that world's Physics. Enabling files
 * it for queries and steps, disabling takes it out, and destroying ends the contacts it still has.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {

Volume Collider::GetVolume() const {
    const Transform& transform = GetTransform();
    const Volume local = LocalVolume();
    const Vec3 scale = glm::abs(transform.Scale());
    // A radius follows the larger level scale and ignores the upright one: scale (2, 5, 3) turns
    // radius 0.5 into 1.5.
    return {transform.ToWorld(local.center), transform.Rotation(), local.halfExtents * scale,
            local.radius * std::max(scale.x, scale.z)};
}

void Collider::Teleported() {
    // Measured afresh, because the filed volume may date from before the jump.
    filing.lastStepCenter = GetVolume().center;
}

void Collider::Describe(Fields& fields) {
    FIELDS(fields, isTrigger, center, touches);
}

void Collider::OnEnable() {
    GetWorld().Get<Physics>().colliders.Add(*this);
}

void Collider::OnDisable() {
    GetWorld().Get<Physics>().colliders.Remove(*this);
}

void Collider::OnDestroy() {
    GetWorld().Get<Physics>().contacts.EndAllOf(*this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELDS(fields, size);
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELDS(fields, radius);
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELDS(fields, radius, height);
}

}  // namespace engine
