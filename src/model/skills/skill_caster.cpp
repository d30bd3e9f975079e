/*
 * Derives a hit's lowest damage as a fixed rate of its highest, rounded to the nearest int.
 */
#include "model/skills/skill_caster.h"

#include "foundation/co.h"
#include "model/rounding.h"

namespace zorvi {

int SkillAttack::MinDamage() const {
    return RoundToInt(CO::DAMAGE_MIN_FIX_RATE * damage);
}

}  // namespace zorvi
