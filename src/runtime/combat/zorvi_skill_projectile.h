#pragma once

#include "foundation/prelude.h"
#include "framework/weapons/projectile.h"

namespace zorvi {

/// A projectile of no pool: it is destroyed when it ends.
class ZorviSkillProjectile : public Projectile {
public:
    ZorviSkillProjectile() { destroyWhenSpent = true; }
};

}  // namespace zorvi
