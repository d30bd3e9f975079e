/*
 * Answers spatial queries and walks over the filed colliders, and runs the contact step. Queries
 * get their candidates from Near, which brings the filing up to date once a frame, and then test
 * each solid one exactly. MoveAndSlide works without a sweep: it takes short strides and pushes
 * the ball out of whatever it has entered.
 */
#include "engine/physics/physics.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

/// A walker is a ball this high above its feet, or higher if it would scrape the ground.
constexpr float WALKER_HEIGHT = 0.6f;
constexpr float GROUND_CLEARANCE = 0.05f;
/// In radii. The walker's centre then never gets into a wall, so it is always pushed back to the side it came from.
constexpr float LONGEST_STRIDE = 0.7f;
/// Enough to settle in a corner.
constexpr int PUSH_ROUNDS = 3;
// Left open after a push, so that the next round does not find the same wall again.
constexpr float SKIN = 0.001f;

/// Pushes `ball` level out of the solid ones among `nearby`; false when it touched none.
bool PushOut(Volume& ball, std::span<Collider* const> nearby, Vec3& wallNormal) {
    bool pushed = false;
    for (const Collider* collider : nearby) {
        if (collider->isTrigger) continue;
        const auto penetration = Penetrate(ball, ColliderSet::VolumeOf(*collider));
        if (!penetration) continue;
        const Vec3 level = Normalized(Flat(penetration->normal));
        // A push straight up or down has no level part, so a fixed direction stands in. The normal
        // is thus not zero after a touch, which MoveAndSlide relies on.
        wallNormal = level == Vec3(0) ? FORWARD : level;
        // Moved at once, so the colliders that follow are tested against the new place.
        ball.center += wallNormal * (penetration->depth + SKIN);
        pushed = true;
    }
    return pushed;
}

}  // namespace

void Physics::SyncTransforms() {
    colliders.Refresh();
    for (Collider* collider : colliders.All()) collider->Teleported();
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    return SphereCast(origin, 0, direction, distance, layers);
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                              LayerMask layers) {
    const Volume ball = Volume::Sphere(origin, radius);
    const Vec3 travel = Normalized(direction) * distance;
    if (travel == Vec3(0)) return std::nullopt;
    std::optional<RaycastHit> nearest;
    for (Collider* collider : Near(ball.Bounds().Swept(travel), layers)) {
        if (collider->isTrigger) continue;
        const auto impact = Sweep(ball, travel, ColliderSet::VolumeOf(*collider));
        // A fraction of 0.25 over a distance of 8 is a hit at 2. On a tie the collider enabled
        // first stays, as Near gives them in that order.
        if (impact && (!nearest || impact->fraction * distance < nearest->distance))
            nearest = {collider, impact->point, impact->normal, impact->fraction * distance};
    }
    return nearest;
}

void Physics::Overlap(const Volume& volume, LayerMask layers, std::vector<Collider*>& found) {
    found.clear();
    for (Collider* collider : Near(volume.Bounds(), layers))
        if (!collider->isTrigger && Penetrate(volume, ColliderSet::VolumeOf(*collider))) found.push_back(collider);
}

bool Physics::Overlaps(const Volume& volume, LayerMask layers) {
    return std::ranges::any_of(Near(volume.Bounds(), layers), [&](const Collider* collider) {
        return !collider->isTrigger && Penetrate(volume, ColliderSet::VolumeOf(*collider));
    });
}

Slide Physics::MoveAndSlide(Vec3 feet, float radius, Vec3 travel, LayerMask layers) {
    travel = Flat(travel);
    const Vec3 start = feet + UP * std::max(WALKER_HEIGHT, radius + GROUND_CLEARANCE);
    // Radius 0.4 allows strides of 0.28, so a travel of 1 takes four of 0.25. At least one is
    // made, so a body that stands still is pushed out too.
    const int strides = std::max(1, static_cast<int>(std::ceil(glm::length(travel) / (radius * LONGEST_STRIDE))));
    Volume ball = Volume::Sphere(start, radius);
    Slide slide;
    for (int stride = 0; stride < strides; ++stride) {
        ball.center += travel / static_cast<float>(strides);
        for (int round = 0; round < PUSH_ROUNDS; ++round)
            if (!PushOut(ball, Near(ball.Bounds(), layers), slide.wallNormal)) break;
    }
    // An untouched walk returns the travel itself, free of the rounding that adding up strides
    // brings.
    slide.moved = slide.wallNormal == Vec3(0) ? travel : ball.center - start;
    return slide;
}

void Physics::PhysicsStep() {
    colliders.Refresh();
    // Marks this frame as refreshed, so queries made by contact hooks see the same places as the
    // step did.
    refreshedFrame = world.time.frame;
    contacts.Step(colliders);
}

std::span<Collider* const> Physics::Near(const Aabb& bounds, LayerMask layers) {
    // The exchange stores the current frame as it compares, so only the first query in a frame
    // refreshes.
    if (std::exchange(refreshedFrame, world.time.frame) != world.time.frame) colliders.Refresh();
    return colliders.Near(bounds, layers);
}

}  // namespace engine
