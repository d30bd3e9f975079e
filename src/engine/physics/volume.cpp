/*
 * Finds the world box round a volume, how deep two volumes overlap, and when a moving one first
 * meets a standing one. The same fields describe all shapes: no half extents make a ball, half
 * extents with a radius a capsule, and half extents alone a box. Penetrate and Sweep first let
 * MayMeet refuse distant pairs and only then build Bullet shapes for the exact test.
 */
#include "engine/physics/volume.h"

#include <variant>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btSubSimplexConvexCast.h>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

// Gives a flat box some depth: half extents (1, 0, 1) reach Bullet as (1, 0.001, 1).
constexpr float MIN_HALF_EXTENT = 0.001f;

/// A volume as Bullet wants it, made on the stack.
class BulletShape {
public:
    // Bullet counts a capsule's height between the centres of its caps: half extent 0.5 with
    // radius 0.5 gives height 1, and 2 from end to end.
    explicit BulletShape(const Volume& volume) : transform(ToBullet(volume.center, volume.rotation)) {
        if (volume.halfExtents == Vec3(0))
            shape = &storage.emplace<btSphereShape>(volume.radius);
        else if (volume.radius > 0)
            shape = &storage.emplace<btCapsuleShape>(volume.radius, volume.halfExtents.y * 2);
        else
            shape = &storage.emplace<btBoxShape>(ToBullet(glm::max(volume.halfExtents, MIN_HALF_EXTENT)));
    }

    btTransform transform;
    // Points into the storage below, so it holds only while this object lives and stays in place.
    const btConvexShape* shape;

private:
    // The empty alternative lets the variant exist before the constructor has chosen a shape.
    std::variant<std::monostate, btSphereShape, btCapsuleShape, btBoxShape> storage;
};

/// A cheap refusal before the exact test: bounds taken along the target's own axes. Walls stand diagonally to the
/// world's axes, so their world bounds rule out little.
bool MayMeet(const Volume& moving, Vec3 travel, const Volume& target) {
    // The conjugate undoes a unit rotation, which puts the target at the origin with its axes
    // straight.
    const Quat toTarget = glm::conjugate(target.rotation);
    const Volume local{toTarget * (moving.center - target.center), toTarget * moving.rotation, moving.halfExtents,
                       moving.radius};
    const Aabb path = local.Bounds().Swept(toTarget * travel);
    // For a wall with half extents (5, 1, 0.1), a ball of radius 0.5 standing 1 away along the
    // wall's z begins at 0.5, beyond 0.1, and is refused.
    const Vec3 reach = target.halfExtents + target.radius;
    return glm::all(glm::lessThanEqual(path.min, reach)) && glm::all(glm::greaterThanEqual(path.max, -reach));
}

}  // namespace

Aabb Volume::Bounds() const {
    Vec3 reach(radius);
    if (halfExtents != Vec3(0)) {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        // Each turned axis adds its share: half extents (2, 1, 1) after a quarter turn about y
        // reach (1, 1, 2).
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * halfExtents[axis];
    }
    return {center - reach, center + reach};
}

std::optional<Penetration> Penetrate(const Volume& first, const Volume& second) {
    if (!MayMeet(first, Vec3(0), second)) return std::nullopt;
    const BulletShape a(first), b(second);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a.transform;
    input.m_transformB = b.transform;
    btPointCollector closest;
    btGjkPairDetector(a.shape, b.shape, &simplex, &depthSolver).getClosestPoints(input, closest, nullptr);

    // Shapes on the very same spot have no direction to part in, and get no answer.
    if (!closest.m_hasResult) return Penetration{FORWARD, first.Thickness() + second.Thickness()};
    // Shapes that just touch, at distance zero, do not overlap.
    if (closest.m_distance >= 0) return std::nullopt;
    // The normal points from the second volume to the first, so moving the first along it by the
    // depth parts them. A distance of -0.2 is a depth of 0.2.
    return Penetration{FromBullet(closest.m_normalOnBInWorld), -closest.m_distance};
}

std::optional<Impact> Sweep(const Volume& moving, Vec3 travel, const Volume& target) {
    if (!MayMeet(moving, travel, target)) return std::nullopt;
    const BulletShape a(moving), b(target);
    // Both ends share one rotation, so the volume slides without turning.
    const btTransform end = ToBullet(moving.center + travel, moving.rotation);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btSubsimplexConvexCast ray(a.shape, b.shape, &simplex);
    btContinuousConvexCollision solid(a.shape, b.shape, &simplex, &depthSolver);
    // A volume without thickness is cast as a point by the simplex method; the other cast is for
    // those with a body.
    btConvexCast& cast = moving.Thickness() > 0 ? static_cast<btConvexCast&>(solid) : ray;

    btConvexCast::CastResult result;
    result.m_fraction = 1;
    if (!cast.calcTimeOfImpact(a.transform, end, b.transform, b.transform, result)) return std::nullopt;
    // Without a usable normal there is no surface to report, and normalizing it would divide by
    // almost nothing.
    if (result.m_fraction > 1 || result.m_normal.length2() < 1e-4f) return std::nullopt;
    return Impact{result.m_fraction, FromBullet(result.m_hitPoint), FromBullet(result.m_normal.normalized())};
}

}  // namespace engine
