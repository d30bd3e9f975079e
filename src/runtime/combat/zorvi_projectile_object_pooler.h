#pragma once

#include "framework/pools/object_pool.h"
#include "runtime/combat/zorvi_damage_on_touch.h"

namespace zorvi {

/// A pool of projectiles that all carry the same attack.
class ZorviProjectileObjectPooler : public ObjectPool {
public:
    /// Fills those in flight, those at rest and those still to be made.
    void UpdateProjectileDamage(const AttackInfo& newAttack) {
        attack = newAttack;
        for (GameObject* object : PooledObjects())
            if (object) Prepare(*object);
    }

protected:
    void Prepare(GameObject& object) override { object.Require<ZorviDamageOnTouch>().Assign(attack); }

private:
    AttackInfo attack;
};

}  // namespace zorvi
