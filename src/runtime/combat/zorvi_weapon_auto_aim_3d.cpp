/*
 * Finds a target in a sphere of scanRadius and points the weapon at it. The sphere, the sight rays
 * and the final aim all start from raycastOrigin, so DetermineRaycastOrigin has to run before a
 * scan, and SetAim needs the target that a successful scan leaves.
 */
#include "runtime/combat/zorvi_weapon_auto_aim_3d.h"

#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace zorvi {

void ZorviWeaponAutoAim3D::Describe(Fields& fields) {
    AutoAim::Describe(fields);
    FIELDS(fields, OverlapMaximum);
}

void ZorviWeaponAutoAim3D::OnCreate() {
    motor = Object().GetInParents<CharacterMotor>();
}

void ZorviWeaponAutoAim3D::DetermineRaycastOrigin() {
    raycastOrigin = GetTransform().Position();
    // Without a direction there is nothing to build a rotation from, so the origin stays
    // unshifted.
    if (motor && motor->currentDirection != Vec3(0))
        raycastOrigin += LookRotation(motor->currentDirection) * detectionOriginOffset;
}

bool ZorviWeaponAutoAim3D::ScanForTargets() {
    GetWorld().Get<Physics>().Overlap(Volume::Sphere(raycastOrigin, scanRadius), targetLayers, candidates);
    // Colliders on this object or below it could otherwise rank as the nearest candidates.
    std::erase_if(candidates, [this](const Collider* collider) { return collider->Object().IsWithin(Object()); });
    std::ranges::stable_sort(candidates, {}, [from = GetTransform().Position()](const Collider* collider) {
        return glm::distance(from, collider->GetTransform().Position());
    });
    // Limits the rays cast below. With 14 candidates and a maximum of 10, the four farthest are
    // never tried, even if the rest are hidden.
    candidates.resize(std::min(candidates.size(), static_cast<size_t>(OverlapMaximum)));

    const auto found = std::ranges::find_if(candidates, [this](Collider* each) { return IsInSight(each->Object()); });
    target = found == candidates.end() ? nullptr : &(*found)->Object();
    return target != nullptr;
}

bool ZorviWeaponAutoAim3D::IsInSight(const GameObject& candidate) const {
    const Vec3 way = Flat(candidate.transform.Position() - raycastOrigin);
    return !GetWorld().Get<Physics>().Raycast(raycastOrigin, way, glm::length(way), obstacleLayers);
}

void ZorviWeaponAutoAim3D::SetAim() {
    weaponAim->SetCurrentAim(target->transform.Position() - raycastOrigin);
}

}  // namespace zorvi
