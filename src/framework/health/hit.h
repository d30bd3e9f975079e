#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "framework/prelude.h"

namespace framework {

/// What a kind of damage does to a character's movement besides hurting it.
struct TypedDamage {
    float seconds = 0;
    float speedMultiplier = 1;
    bool freezes = false;
};

struct Hit {
    float damage = 0;
    /// The object of the hit volume.
    Ref<GameObject> instigator;
    /// Seconds in which the victim can then not be hurt.
    float invincibilityDuration = 0;
    /// On the ground plane, away from the attack.
    Vec3 direction{0};
    std::vector<TypedDamage> typedDamages;
};

}  // namespace framework
