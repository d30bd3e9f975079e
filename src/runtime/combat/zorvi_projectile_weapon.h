#pragma once

#include "runtime/combat/zorvi_projectile_object_pooler.h"
#include "runtime/combat/zorvi_weapon.h"

namespace zorvi {

enum class SpawnTransformsModes { Random, Sequential };

/// Each use fires projectiles from a pool. Without a pool it never shoots.
class ZorviProjectileWeapon : public ZorviWeapon {
public:
    Vec3 ProjectileSpawnOffset{0};
    /// Used while it has no holder.
    Vec3 DefaultProjectileDirection = FORWARD;
    int ProjectilesPerShot = 1;
    /// When there are any, projectiles leave from these instead.
    std::vector<Ref<GameObject>> SpawnTransforms;
    SpawnTransformsModes SpawnTransformsMode = SpawnTransformsModes::Sequential;
    /// Degrees to either side, about each axis. Unless random, a shot's projectiles share it evenly.
    Vec3 Spread{0};
    bool RotateWeaponOnSpread = false;
    bool RandomSpread = true;
    /// The one on its own object, unless set.
    Ref<ZorviProjectileObjectPooler> ObjectPooler;
    /// One for each spawn transform.
    std::vector<Ref<FeedbackPlayer>> SpawnFeedbackList;
    bool IsPhysicalWeapon = true;

    void Describe(Fields& fields) override;

    void UpdateProjectileDamage(const AttackInfo& attack) const;

protected:
    void WeaponUse() override;

private:
    Vec3 DetermineSpawnPosition();
    void SpawnProjectile(Vec3 position, int index);
    Vec3 SpreadOf(int index) const;
    void PlaySpawnFeedback();

    int spawnArrayIndex = 0;
};

}  // namespace zorvi
