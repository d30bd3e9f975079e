/*
 * Chooses an enemy's weapon by distance and chance, once per visit to the state, and changes
 * weapon only if another one is held.
 */
#include "runtime/character/ai/zorvi_ai_action_random_select_weapon.h"

#include "engine/scene/world.h"
#include "foundation/co.h"
#include "foundation/zorvi_util.h"

namespace zorvi {

void ZorviAIActionRandomSelectWeapon::PerformAction() {
    if (std::exchange(hasChosen, true) || choices.empty()) return;
    // Without a target there is no distance to judge by, so the first choice is taken.
    const Choice& choice = memory->target ? GetRandomWeapon(memory->DistanceToTarget(), GetWorld().random) : choices[0];
    const Weapon* held = weapons->CurrentWeapon();
    if (!held || held->weaponID != choice.TargetWeapon)
        weapons->ChangeWeapon(CO::DIR_PATH_ENEMY_WEAPON_TEMPLATE + choice.TargetWeapon, choice.TargetWeapon);
}

const ZorviAIActionRandomSelectWeapon::Choice& ZorviAIActionRandomSelectWeapon::GetRandomWeapon(float distance,
                                                                                                Random& random) const {
    const Choice* firstInRange = nullptr;
    for (const Choice& choice : choices) {
        if (distance > choice.DistanceAttackToPlayer) continue;
        // Order counts: with two choices in range at 50 percent each, the first wins 75 times in
        // 100, 50 by its own roll and 25 when both fail.
        if (ZorviUtil::IsHit(random, choice.SelectPercent)) return choice;
        if (!firstInRange) firstInRange = &choice;
    }
    return firstInRange ? *firstInRange : choices.back();
}

}  // namespace zorvi
