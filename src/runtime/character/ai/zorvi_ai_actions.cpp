/*
 * Holds enemy actions that adapt the aim to the weapon and enrage a weakened enemy.
 */
#include "runtime/character/ai/zorvi_ai_actions.h"

#include "engine/render/highlight.h"
#include "foundation/co.h"
#include "foundation/zorvi_util.h"
#include "model/rounding.h"
#include "runtime/combat/zorvi_projectile_weapon.h"

namespace zorvi {

void ZorviAIActionAimWeaponAtMovement::PerformAction() {
    // The cast also gives null when no weapon is held, so the base action runs then too.
    if (!dynamic_cast<ZorviProjectileWeapon*>(weapons->CurrentWeapon())) AIActionAimWeaponAtMovement::PerformAction();
}

void ZorviAIActionChangeToBerserker::Initialization() {
    health = Need<Health>();
    // Fixed once, so a later change of the maximum does not move it. At 30 percent, a maximum of
    // 250 gives 75, and exactly 75 health already enrages.
    hpThreshold = RoundToInt(health->maximumHealth * (CO::BERSERKER_MODE_THRESHOLD_PERCENT_OF_HP / 100));
}

void ZorviAIActionChangeToBerserker::PerformAction() {
    if (isBerserkerMode || health->currentHealth > static_cast<float>(hpThreshold)) return;
    isBerserkerMode = true;
    Need<Fighter>()->StatusManager().IsBerserkerMode = true;
    if (BerserkerFeedback) BerserkerFeedback->Play();
    Glow();
}

void ZorviAIActionChangeToBerserker::Glow() const {
    // Needs a Highlight on the character's object or below it.
    Highlight& highlight = *memory->self->Object().GetInChildren<Highlight>();
    highlight.innerGlow = CO::BERSERKER_MODE_INNER_GLOW;
    highlight.innerGlowWidth = CO::BERSERKER_MODE_INNER_GLOW_WIDTH;
    highlight.innerGlowColor = ZorviUtil::GetRgbColor(CO::BERSERKER_MODE_INNER_GLOW_COLOR);
    highlight.SetEnabled(true);
}

}  // namespace zorvi
