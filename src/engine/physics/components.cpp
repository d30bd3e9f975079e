/*
 * Registers the three concrete collider shapes and RigidBody; Collider itself is abstract and
 * stays out.
 */
#include "engine/physics/components.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Add<BoxCollider, SphereCollider, CapsuleCollider, RigidBody>();
}

}  // namespace engine
