#pragma once

#include <optional>

#include "runtime/combat/zorvi_damage_on_touch.h"

namespace zorvi {

enum class ProjectileCount { Projectile_1 = 1, Projectile_3 = 3, Projectile_5 = 5 };

/// Fires a fan of projectiles each time its object is switched on, and switches it off again.
class SpawnSkillProjectile : public Component {
public:
    /// What each projectile carries. Firing without it is an error.
    std::optional<AttackInfo> attack;
    Ref<GameObject> Owner;

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void ShootProjectile() const;

    /// Templates. The second, if any, is a harmless effect that is made once for the whole fan.
    std::string skillProjectile, skillEffectProjectile;
    /// This object, unless they are given.
    Ref<GameObject> TransformSkillProjectileSpawn, TransformEffectProjectileSpawn;
    ProjectileCount projectileCount = ProjectileCount::Projectile_1;
};

}  // namespace zorvi
