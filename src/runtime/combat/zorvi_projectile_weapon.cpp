/*
 * Turns each weapon use into a shot of ProjectilesPerShot objects taken from the pool. One spawn
 * position is worked out for the whole shot, then each object is placed, turned by its share of
 * the spread, given its owner and activated. spawnArrayIndex picks the spawn transform and the
 * feedback, and moves on after each projectile.
 */
#include "runtime/combat/zorvi_projectile_weapon.h"

#include "engine/scene/world.h"
#include "foundation/zorvi_util.h"
#include "framework/weapons/projectile.h"

namespace zorvi {

void ZorviProjectileWeapon::Describe(Fields& fields) {
    ZorviWeapon::Describe(fields);
    // Set before FIELDS, so that a pool named in the fields replaces the one found on this object.
    ObjectPooler = Object().Get<ZorviProjectileObjectPooler>();
    FIELDS(fields, ProjectileSpawnOffset, DefaultProjectileDirection, ProjectilesPerShot, SpawnTransforms,
           SpawnTransformsMode, Spread, RotateWeaponOnSpread, RandomSpread, ObjectPooler, SpawnFeedbackList,
           IsPhysicalWeapon);
    if (!ObjectPooler) ZorviUtil::DebugMessage(Object().Name() + " has no pool, and cannot shoot");
}

void ZorviProjectileWeapon::UpdateProjectileDamage(const AttackInfo& attack) const {
    if (ObjectPooler) ObjectPooler->UpdateProjectileDamage(attack);
}

void ZorviProjectileWeapon::WeaponUse() {
    ZorviWeapon::WeaponUse();
    const Vec3 position = DetermineSpawnPosition();
    for (int index = 0; index < ProjectilesPerShot; ++index) {
        SpawnProjectile(position, index);
        PlaySpawnFeedback();
    }
}

Vec3 ZorviProjectileWeapon::DetermineSpawnPosition() {
    if (!SpawnTransforms.empty()) {
        if (SpawnTransformsMode == SpawnTransformsModes::Random)
            spawnArrayIndex = GetWorld().random.Range(0, static_cast<int>(SpawnTransforms.size()));
        return SpawnTransforms[spawnArrayIndex]->transform.Position();
    }
    if (useTransform) return useTransform->transform.Position();
    return GetTransform().Position() + GetTransform().Rotation() * ProjectileSpawnOffset;
}

void ZorviProjectileWeapon::SpawnProjectile(Vec3 position, int index) {
    GameObject* object = ObjectPooler ? ObjectPooler->Take() : nullptr;
    if (!object) return;
    auto* poolable = object->Get<Poolable>();
    if (!poolable) throw std::runtime_error(Object().Name() + " fires an object that is not poolable");

    const Quat spread = Euler(SpreadOf(index));
    const Quat aim = GetTransform().Rotation();
    object->transform.SetPosition(position);
    // The rightmost turn acts first, so the direction is aimed and then spread about the world's
    // axes, not the weapon's.
    object->transform.SetRotation(LookRotation(spread * aim * (owner ? FORWARD : DefaultProjectileDirection)));
    if (auto* projectile = object->Get<Projectile>()) projectile->SetOwner(owner ? &owner->Object() : nullptr);
    // Activated only once position, rotation and owner are set, so nothing that runs on activation
    // sees values left from an earlier use.
    object->SetActive(true);
    if (RotateWeaponOnSpread) GetTransform().SetRotation(aim * spread);
    poolable->OnSpawnComplete();
}

Vec3 ZorviProjectileWeapon::SpreadOf(int index) const {
    if (RandomSpread) {
        const auto draw = [this](float limit) { return GetWorld().random.Range(-limit, limit); };
        return {draw(Spread.x), draw(Spread.y), draw(Spread.z)};
    }
    // A lone projectile gets no spread, which also keeps the division below from becoming 0 / 0.
    // With a Spread.y of 10 and three projectiles, the angles are -10, 0 and 10.
    if (ProjectilesPerShot < 2) return Vec3(0);
    return glm::mix(-Spread, Spread, static_cast<float>(index) / static_cast<float>(ProjectilesPerShot - 1));
}

void ZorviProjectileWeapon::PlaySpawnFeedback() {
    if (spawnArrayIndex < std::ssize(SpawnFeedbackList)) SpawnFeedbackList[spawnArrayIndex]->Play();
    // With no spawn transforms the index returns to 0 each time, so the first feedback serves
    // every projectile.
    if (++spawnArrayIndex >= std::ssize(SpawnTransforms)) spawnArrayIndex = 0;
}

}  // namespace zorvi
