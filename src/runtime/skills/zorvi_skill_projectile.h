#pragma once

#include "foundation/prelude.h"
#include "framework/weapons/projectile.h"

namespace zorvi {

/// A projectile of no pool: it is destroyed when it ends. Only an obstacle in the way of its middle blocks it, so
/// that a wide one is not lost to a wall that it merely brushes.
class ZorviSkillProjectile : public Projectile {
public:
    ZorviSkillProjectile() { destroyWhenSpent = true; }

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnContactEnter(GameObject& other) override { OnContactStay(other); }
    void OnContactStay(GameObject& other) override;

private:
    /// When blocked it stops and lives out its time, instead of ending.
    bool lingers = false;
    /// A child that is turned along the course, however the projectile itself is turned.
    Ref<GameObject> pointer;
};

}  // namespace zorvi
