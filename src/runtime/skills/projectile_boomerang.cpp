/*
 * Steers a projectile out and back, with the sign of its acceleration as the only state: negative
 * on the way out, positive on the way home.
 */
#include "runtime/skills/projectile_boomerang.h"

#include "engine/scene/fields.h"

namespace zorvi {
namespace {

constexpr float DEFAULT_BRAKING = 100;
constexpr float CATCH_DISTANCE = 1;

}  // namespace

void ProjectileBoomerang::Describe(Fields& fields) {
    projectile = &fields.Resolve<Projectile>(".");
    volume = &fields.Resolve<HitVolume>(".");
}

void ProjectileBoomerang::OnEnable() {
    // Either sign is accepted: 40 and -40 both brake at 40, and 0 takes the default.
    projectile->acceleration = projectile->acceleration == 0 ? -DEFAULT_BRAKING : -std::abs(projectile->acceleration);
}

void ProjectileBoomerang::OnUpdate() {
    if (projectile->acceleration < 0) {
        if (projectile->speed > 0) return;
        TurnBack();
    }
    // Without an owner the way is zero, which is within catching distance, so the projectile ends
    // at once.
    const Vec3 way = volume->owner ? Flat(volume->owner->transform.Position() - GetTransform().Position()) : Vec3(0);
    projectile->direction = Normalized(way);
    if (glm::length(way) < CATCH_DISTANCE) projectile->End();
}

void ProjectileBoomerang::TurnBack() {
    projectile->acceleration = -projectile->acceleration;
    projectile->blockedBy = {};
    volume->Rearm();
}

}  // namespace zorvi
