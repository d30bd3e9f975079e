/*
 * Holds the steps that turn a raw hit into final damage, along with the hero's counter-attacks and
 * the size of a poison tick. The steps change a Blow in place, so their order matters: ZorviHealth
 * applies the equipment options first and berserk last.
 */
#include "runtime/combat/damage_rules.h"

#include "foundation/co.h"
#include "model/rounding.h"

namespace zorvi {

void AddWeaponOptions(Blow& blow, const EquipManager& hero, ElementType targetElement) {
    blow.damage += hero.Weapon->EquipOptionManager.GetTotalIncDamage(blow.damage, blow.isCritical, targetElement);
}

void SubtractProtectorOptions(Blow& blow, const EquipManager& hero, ElementType attackerElement) {
    if (blow.damage <= 0) return;
    // The cuts are summed before they are taken off: 30 and 20 from a blow of 100 leave 50, while
    // 70 and 50 leave 0 instead of -20.
    int cut = 0;
    for (const ItemProtector* protector : hero.Protectors())
        cut += protector->EquipOptionManager.GetTotalDecDamage(blow.damage, attackerElement);
    blow.damage = std::max(0, blow.damage - cut);
    if (blow.damage == 0) blow.isCritical = false;
}

void AddBerserk(Blow& blow, const StatusManager& attacker) {
    // Rounds down, and a blow of 0 stays 0.
    if (attacker.IsBerserkerMode)
        blow.damage = FloorToInt(static_cast<float>(blow.damage) * CO::ENEMY_BERSERKER_MODE_DAMAGE_UP_RATE);
}

std::vector<BadStatusEffectInfo> CounterAttacks(const EquipManager& hero) {
    std::vector<BadStatusEffectInfo> list;
    for (const ItemProtector* protector : hero.Protectors())
        protector->EquipOptionManager.GetAllBadstatusEffectInfo(list);
    return list;
}

int PoisonTickDamage(const StatusManager& victim) {
    const auto maxHP = static_cast<float>(victim.MaxHPwithAddition());
    if (victim.HP() < CeilToInt(CO::POISON_DAMAGE_RATE_OF_MIN_HP * maxHP)) return 0;
    // Rounding up makes a tick cost at least 1 HP, however small the maximum, as long as the rate
    // is above 0.
    return CeilToInt(CO::POISON_DAMAGE_RATE_OF_MAX_HP * maxHP);
}

}  // namespace zorvi
