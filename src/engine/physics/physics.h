#pragma once

#include <optional>
#include <vector>

#include "engine/physics/contact_tracker.h"
#include "engine/scene/system.h"

namespace engine {

struct RaycastHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// How a walk went.
struct Slide {
    Vec3 moved{0};
    Vec3 wallNormal{0};  ///< Of the last wall it leant on, level; zero when it met none.
};

/// Contacts and spatial queries.
///
/// Each step gives the exits, then the enters and stays in the order they happened. Enabling a collider that already
/// overlaps gives an enter; disabling or destroying one gives an exit. A trigger meets everything along its way,
/// however fast it is, and nothing more once a hook has disabled or destroyed it.
///
/// Queries see solid colliders only, each where it stood at the frame's first query or latest step.
class Physics : public System {
public:
    explicit Physics(World& world) : world(world) {}

    /// Switches contacts between two layers off or on; all meet at first.
    void SetLayersMeet(int first, int second, bool meet) { contacts.SetLayersMeet(first, second, meet); }

    /// Lets queries see this frame's moves at once, and takes them all as jumps.
    void SyncTransforms();

    /// The nearest hit. `direction` need not be of unit length. A ray does not hit what it starts in.
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers);
    std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers);

    /// Replaces `found`, in a repeatable order.
    void Overlap(const Volume& volume, LayerMask layers, std::vector<Collider*>& found);
    bool Overlaps(const Volume& volume, LayerMask layers);

    /// Walks an upright body standing at `feet` along the level part of `travel`, sliding along what is solid on
    /// `layers` and never through it. A body that starts inside something is pushed out. Moves no object.
    Slide MoveAndSlide(Vec3 feet, float radius, Vec3 travel, LayerMask layers);

    void PhysicsStep() override;

private:
    friend class Collider;

    std::span<Collider* const> Near(const Aabb& bounds, LayerMask layers);

    World& world;
    ColliderSet colliders;
    ContactTracker contacts;
    int64_t refreshedFrame = -1;
};

}  // namespace engine
