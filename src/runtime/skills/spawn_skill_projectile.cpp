/*
 * Uses activation as a trigger: being enabled fires one volley, and switching itself off readies
 * it for the next. Whoever casts the skill must fill in the attack and the owner first. Both stay
 * until they are replaced, and each projectile of the volley is given them.
 */
#include "runtime/skills/spawn_skill_projectile.h"

#include <span>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/weapons/projectile.h"

namespace zorvi {
namespace {

struct Ray {
    /// Units to the right for each unit forward.
    float drift;
    /// How the projectile is turned, in degrees: less than its course, so that a fan keeps a common front.
    float turn;
};

// The middle comes first and then the pairs, so the first 1, 3 or 5 entries form a symmetrical
// fan. A drift of 0.5 is a course of about 27 degrees, shown with a turn of 15; a drift of 1 is 45
// degrees, shown with 30.
constexpr Ray FAN[] = {{0, 0}, {0.5f, 15}, {-0.5f, -15}, {1, 30}, {-1, -30}};

}  // namespace

void SpawnSkillProjectile::Describe(Fields& fields) {
    TransformSkillProjectileSpawn = TransformEffectProjectileSpawn = Object();
    FIELDS(fields, skillProjectile, skillEffectProjectile, TransformSkillProjectileSpawn,
           TransformEffectProjectileSpawn, projectileCount);
}

void SpawnSkillProjectile::OnEnable() {
    ShootProjectile();
    Object().SetActive(false);
}

void SpawnSkillProjectile::ShootProjectile() const {
    // Zero damage is accepted; a missing attack or a negative one is refused before anything is
    // created.
    if (!attack || attack->damage < 0) throw std::runtime_error("Not init Skill Damage");
    if (!skillEffectProjectile.empty()) {
        const Transform& place = TransformEffectProjectileSpawn->transform;
        GetWorld().Instantiate(skillEffectProjectile, place.Position(), place.Rotation());
    }
    const Transform& spawn = TransformSkillProjectileSpawn->transform;
    // The enum's value is the number of rays, so it must not exceed the size of the table.
    for (const auto [drift, turn] : std::span(FAN).first(static_cast<size_t>(projectileCount))) {
        GameObject& shot = GetWorld().Instantiate(skillProjectile, spawn.Position(), spawn.Rotation());
        auto& projectile = shot.Require<Projectile>();
        projectile.SetDirection(Normalized(spawn.Forward() + drift * spawn.Right()), spawn.Rotation() * Turn(turn));
        projectile.SetOwner(Owner);
        shot.Require<ZorviDamageOnTouch>().Assign(*attack);
    }
}

}  // namespace zorvi
