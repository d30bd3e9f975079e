#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The gap it keeps from what it hits, so that the next sweep starts clear.
constexpr float REST_GAP = 0.005f;
/// A slower rebound is no rebound: the body comes to rest.
constexpr float LEAST_REBOUND = 0.5f;

}  // namespace

void RigidBody::AddForce(Vec3 force) {
    velocity += force * (Time::STEP / mass);
}

void RigidBody::Describe(Fields& fields) {
    FIELDS(fields, velocity, isKinematic, mass, gravity, radius, bounciness, slipperiness, blockedBy);
}

void RigidBody::OnUpdate() {
    if (isKinematic || DeltaTime() == 0) return;
    velocity.y -= gravity * DeltaTime();
    const Vec3 travel = velocity * DeltaTime();
    const Vec3 center = GetTransform().Position() + UP * radius;
    const auto hit = GetWorld().Get<Physics>().SphereCast(center, radius, travel, glm::length(travel), blockedBy);
    if (!hit) return GetTransform().Translate(travel);
    GetTransform().Translate(Normalized(travel) * hit->distance + hit->normal * REST_GAP);
    Bounce(hit->normal);
}

void RigidBody::Bounce(Vec3 normal) {
    const float approach = -glm::dot(velocity, normal);
    const float rebound = approach * bounciness;
    velocity = (velocity + normal * approach) * slipperiness + normal * (rebound < LEAST_REBOUND ? 0 : rebound);
}

}  // namespace engine
