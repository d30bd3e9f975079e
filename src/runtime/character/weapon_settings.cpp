/*
 * Writes the numbers of a holder's record into the weapon it holds. The damage functions build an
 * AttackInfo and hand it to the projectile weapon or to the damage areas of the melee blows; the
 * others set speed and timings. The values are copied at the time of the call, so a change of
 * stats, equipment or weapon needs another call. Enemy weapons are matched to their row by
 * weaponID, hero weapons take theirs from the equipped item.
 */
#include "runtime/character/weapon_settings.h"

#include "model/rounding.h"
#include "runtime/combat/zorvi_melee_weapon.h"
#include "runtime/combat/zorvi_projectile_weapon.h"

namespace zorvi {
namespace {

// An enemy holding a weapon its record does not list is an error in the data, so this throws
// rather than leave the weapon with unset damage.
const EnemyWeaponInfo& RowOf(const Weapon& weapon, const EnemyCharacter& enemy) {
    const EnemyWeaponInfo* row = enemy.EnemyWeaponInfoManager.GetEnemyWeaponInfo(weapon.weaponID);
    if (!row) throw std::runtime_error("Enemy " + enemy.CharacterID + " has no weapon " + weapon.weaponID);
    return *row;
}

// The first blow deals plain damage. From the second on, the skills work out the figure for that
// place in the combo.
int GetFixDamageBySkill(const SkillManager& skills, int damage, int comboCount) {
    return comboCount < 2 ? damage : skills.GetComboDamage(damage, comboCount);
}

}  // namespace

void UpdateWeaponDamageOnTouch(Weapon& weapon, const PlayerCharacter& hero) {
    const ItemWeapon& item = *hero.EquipManager.Weapon;
    const int damage = hero.StatusManager->GetPhysicalAttackDamage();
    AttackInfo attack{.damage = damage,
                      .attacker = hero.StatusManager,
                      .element = item.ElementType,
                      .badStatuses = item.BadStatusEffectInfoList};
    if (auto* ranged = dynamic_cast<ZorviProjectileWeapon*>(&weapon)) {
        // The hero's damage comes from the physical attack value alone, so a magical weapon would
        // be given the wrong figure.
        if (!ranged->IsPhysicalWeapon) throw std::runtime_error("PlayerCharacter have MagicalWeapon");
        return ranged->UpdateProjectileDamage(attack);
    }
    int comboCount = 0;
    for (auto* blow : weapon.Object().GetAllInChildren<ZorviMeleeWeapon>()) {
        // The count goes up before it is used, so three blows get 1, 2 and 3. Their order below
        // the weapon object thus decides which one gets which bonus. The bonus is worked out from
        // the base damage, so it does not build up from blow to blow.
        attack.damage = GetFixDamageBySkill(hero.SkillManager, damage, ++comboCount);
        blow->DamageArea().Assign(attack);
    }
}

void UpdateWeaponDamageOnTouch(Weapon& weapon, const EnemyCharacter& enemy) {
    const EnemyWeaponInfo& row = RowOf(weapon, enemy);
    const StatusManager& status = *enemy.StatusManager;
    auto* ranged = dynamic_cast<ZorviProjectileWeapon*>(&weapon);
    // A weapon that is not a projectile weapon counts as physical.
    const bool isPhysical = !ranged || ranged->IsPhysicalWeapon;
    const int outgoing = isPhysical ? status.GetEnemyPhysicalAttackDamage() : status.GetEnemyMagicalAttackDamage();
    // With a DamagePercent of 200 and an outgoing damage of 40, the blow deals 80.
    const AttackInfo attack{.damage = RoundToInt(row.DamagePercent / 100 * static_cast<float>(outgoing)),
                            .attacker = enemy.StatusManager,
                            .element = row.WeaponElementType,
                            .isPhysicalDamage = isPhysical,
                            .isSkillDamage = ranged != nullptr,
                            .badStatuses = {row.BadStatusEffectInfo}};
    if (ranged) ranged->UpdateProjectileDamage(attack);
    for (auto* blow : weapon.Object().GetAllInChildren<ZorviMeleeWeapon>()) blow->DamageArea().Assign(attack);
}

void UpdateWeaponASPD(Weapon& weapon, const StatusManager& status) {
    for (auto* blow : weapon.Object().GetAllInChildren<ZorviWeapon>()) blow->SetAttackSpeed(status.ASPDwithAddition());
}

// Sets the timings that the weapon row gives for both kinds, then those of its own kind. The spawn
// point may be null for a melee weapon, but a projectile weapon throws without one. It is added to
// the spawn points the weapon already has.
void UpdateEnemyWeaponSetting(Weapon& weapon, const EnemyCharacter& enemy, GameObject* projectileSpawn) {
    const EnemyWeaponInfo& row = RowOf(weapon, enemy);
    weapon.delayBeforeUse = row.WeaponDelayBeforeUse;
    weapon.timeBetweenUses = row.WeaponTimeBetweenUses;
    if (auto* melee = dynamic_cast<ZorviMeleeWeapon*>(&weapon)) {
        melee->InitialDelay = row.WeaponDamageInitialDelay;
        melee->ActiveDuration = row.WeaponDamageActiveDuration;
    } else if (auto* ranged = dynamic_cast<ZorviProjectileWeapon*>(&weapon)) {
        if (!projectileSpawn) throw std::runtime_error("Enemy projectile weapon not set ProjectileSpawn");
        ranged->SpawnTransforms.emplace_back(projectileSpawn);
    }
}

}  // namespace zorvi
