/*
 * Loads an attack into the hit volume and passes hits on to Strike once there is an attacker.
 */
#include "runtime/combat/zorvi_damage_on_touch.h"

#include "foundation/co.h"
#include "model/rounding.h"

namespace zorvi {

void ZorviDamageOnTouch::Assign(const AttackInfo& attack) {
    maxDamage = static_cast<float>(attack.damage);
    // The lower bound is rounded to a whole number: 101 damage gives a range of 91 to 101.
    minDamage = static_cast<float>(RoundToInt(CO::DAMAGE_MIN_FIX_RATE * maxDamage));
    AttackerStatusManager = attack.attacker;
    AttackElementType = attack.element;
    IsPhysicalDamage = attack.isPhysicalDamage;
    IsSkillDamage = attack.isSkillDamage;
    BadStatusEffectInfoList = attack.badStatuses;
}

void ZorviDamageOnTouch::OnHitDamageable(Health& health) {
    if (AttackerStatusManager) Strike(health);
}

}  // namespace zorvi
