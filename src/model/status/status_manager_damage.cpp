/*
 * Works out blows and bad status attacks without changing anyone's HP or statuses. The attacker
 * first yields a base damage; the target's CalcActualDamage then takes it through hit roll,
 * critical roll, defence and element. Magic skips both rolls. Rolls draw from the target's random
 * source, and bad status attacks weigh the target's VIT and equipment resistance against the
 * attacker's lead in levels.
 */
#include "foundation/co.h"
#include "foundation/zorvi_util.h"
#include "model/rounding.h"
#include "model/status/status_manager.h"

namespace zorvi {
namespace {

/// The share of a blow that gets through armour: from 1 without any, down towards a tenth.
float PassingRatio(float armour) {
    return (armour + 1000.0f) / (armour * 10.0f + 1000.0f);
}

int DamageThrough(float armour, int defence, int baseDamage) {
    // Negative armour is cut to 0 because the ratio would exceed 1 and divide by zero at -100.
    // Armour 100, defence 20 and base damage 200 give 0.55 * 200 - 20 = 90. The result may be
    // negative; CalcActualDamage cuts it off at 0.
    return FloorToInt(PassingRatio(std::max(0.0f, armour)) * baseDamage - std::max(0, defence));
}

int LevelLead(const StatusManager& attacker, const StatusManager& target) {
    // An attacker of lower level counts as 0, not as a penalty.
    return std::max(0, attacker.Level - target.Level);
}

/// The element that an attack of this one hits harder.
ElementType Beats(ElementType element) {
    switch (element) {
        // None beats itself so that None against None comes out both strong and weak, which the
        // rate lookup treats as normal.
        case ElementType::None: return ElementType::None;
        case ElementType::Fire: return ElementType::Earth;
        case ElementType::Earth: return ElementType::Water;
        case ElementType::Water: return ElementType::Fire;
    }
    throw std::runtime_error("Invalid Element Type");
}

}  // namespace

int StatusManager::GetPhysicalAttackDamage() const {
    const int atk = ATK();
    const float power = atk * CO::PLAYER_ATTACK_PARAMETER_ATK_FIX_RATE +
                        Addition(StatusType::Atk) * CO::PLAYER_ATTACK_ADDITION_ATK_FIX_RATE;
    // The fighter's own ATK is in both factors, so it counts more than in proportion; the addition
    // is in the first only.
    return RoundToInt(power * (atk / CO::PHYSICAL_ATTACK_DAMAGE_FIX_RATE_BY_STATUS + 1.0f));
}

int StatusManager::GetMagicalAttackDamage() const {
    const int matk = MATK();
    const float power = matk * CO::PLAYER_ATTACK_PARAMETER_MATK_FIX_RATE +
                        Addition(StatusType::Matk) * CO::PLAYER_ATTACK_ADDITION_MATK_FIX_RATE;
    return RoundToInt(power * (matk / CO::MAGICAL_ATTACK_DAMAGE_FIX_RATE_BY_STATUS + 1.0f));
}

int StatusManager::GetEnemyPhysicalAttackDamage() const {
    // Unlike the player's formula, this one leaves the Atk addition out.
    return RoundToInt(ATK() * CO::ENEMY_ATTACK_PARAMETER_ATK_FIX_RATE);
}

int StatusManager::GetEnemyMagicalAttackDamage() const {
    return RoundToInt(MATK() * CO::ENEMY_ATTACK_PARAMETER_MATK_FIX_RATE);
}

bool StatusManager::IsHitAttack(const StatusManager& attacker) const {
    // The difference is the chance in percent: a hit of 180 against a flee of 120 gives 60.
    return ZorviUtil::IsHit(*random,
                            std::clamp(attacker.HITwithAddition() - FLEEwithAddition(), CO::MIN_HIT_PERCENT, 100));
}

bool StatusManager::IsCriticalDamage(const StatusManager& attacker) const {
    // Only base LUK defends, in whole steps of 5: a critical value of 12 against a LUK of 14
    // leaves 12 - 2 = 10 percent.
    return ZorviUtil::IsHit(*random, std::max(0, attacker.CRIwithAddition() - luk / 5));
}

float StatusManager::GetDamageFixRateForElementCompatibility(zorvi::ElementType attack, zorvi::ElementType target) {
    const bool isStrong = Beats(attack) == target, isWeak = Beats(target) == attack;
    // Equal flags mean no relation between the elements, or None on both sides. Fire on Earth is
    // strong, Earth on Fire weak.
    if (isStrong == isWeak) return CO::ATTACK_ELEMENT_NORMAL_DAMAGE_FIX_RATE;
    return isStrong ? CO::ATTACK_ELEMENT_GOOD_DAMAGE_FIX_RATE : CO::ATTACK_ELEMENT_BAD_DAMAGE_FIX_RATE;
}

int StatusManager::PhysicalDamageTaken(bool& isCritical, const StatusManager& attacker, int baseDamage) const {
    if (!IsHitAttack(attacker)) return 0;
    isCritical = IsCriticalDamage(attacker);
    // A player's critical ignores defence. Otherwise DEF counts twice, a sixth of it as armour and
    // all of it as a flat cut: DEF 60 turns 200 into 183.6 - 60, rounded down to 123.
    if (attacker.IsPlayer()) return isCritical ? baseDamage : DamageThrough(DEF() / 6.0f, DEF(), baseDamage);

    // Against an enemy's blow the Def addition is the armour and DEF() the flat cut; a critical
    // multiplies what is left.
    const int damage = DamageThrough(Addition(StatusType::Def), DEF(), baseDamage);
    return isCritical ? FloorToInt(damage * CO::ENEMY_CRITICAL_DAMAGE_RATE) : damage;
}

int StatusManager::CalcActualDamage(bool& isCritical, const StatusManager& attacker,
                                    zorvi::ElementType attackElementType, int baseDamage, bool isPhysicalDamage) const {
    if (!isPhysicalDamage) isCritical = false;
    const int damage = isPhysicalDamage ? PhysicalDamageTaken(isCritical, attacker, baseDamage)
                                        : DamageThrough(Addition(StatusType::Mdef), MDEF(), baseDamage);
    // A blow that lands can also end at 0, so 0 alone does not mean a miss.
    return std::max(0, FloorToInt(GetDamageFixRateForElementCompatibility(attackElementType, ElementType) * damage));
}

bool StatusManager::IsSuccessBadStatusAttack(const StatusManager& attacker, float baseSuccessPercent,
                                             float equipResistancePercent) const {
    const float pastVitality = (100 - VITwithAddition()) * baseSuccessPercent / 100.0f;
    // With VIT 40, a base chance of 50, resistance 20 and a lead of 5 levels: 60% of 50 is 30, 80%
    // of that is 24, plus 5 is 29. The lead can never lift the chance above the base.
    const float percent = (100.0f - equipResistancePercent) * pastVitality / 100.0f + LevelLead(attacker, *this);
    return ZorviUtil::IsHit(*random, std::min(baseSuccessPercent, percent));
}

float StatusManager::GetBadStatusAttackDuration(const StatusManager& attacker, float baseDuration,
                                                float equipResistancePercent) const {
    const int lead = LevelLead(attacker, *this);
    const float pastVitality = (100 - VITwithAddition() - lead) * baseDuration / 100.0f;
    // The lead is added as whole seconds, and the cap keeps it from stretching the effect beyond
    // its base duration.
    return std::min(baseDuration, (100.0f - equipResistancePercent) * pastVitality / 100.0f + lead);
}

}  // namespace zorvi
