/*
 * Reads an enemy's weapons from their table cells and keeps their chances of use consistent. The
 * enemy fills Items and then calls Validate; later shifts go through AdjustUsePercent, which
 * checks one weapon and not the total. The distance queries look over the whole list.
 */
#include "model/characters/enemy_weapon_info.h"

#include "foundation/co.h"
#include "model/lookup.h"

namespace zorvi {
namespace {

float Longest(const std::vector<EnemyWeaponInfo>& weapons, float EnemyWeaponInfo::*distance) {
    // Starting from zero makes an empty list give 0.
    float longest = 0.0f;
    for (const EnemyWeaponInfo& weapon : weapons) longest = std::max(longest, weapon.*distance);
    return longest;
}

}  // namespace

EnemyWeaponInfo::EnemyWeaponInfo(const TableRow& record)
    : TemplateName(record.Text(CO::CSV_INDEX_ENEMY_WEAPON_TEMPLATE_NAME)),
      UsePercent(record.Int(CO::CSV_INDEX_ENEMY_WEAPON_USE_PERCENT)),
      DamagePercent(record.Float(CO::CSV_INDEX_ENEMY_WEAPON_DAMAGE_PERCENT)),
      WeaponElementType(record.Enum<ElementType>(CO::CSV_INDEX_ENEMY_WEAPON_ELEMENT_TYPE)),
      WeaponDelayBeforeUse(record.Float(CO::CSV_INDEX_ENEMY_WEAPON_DELAY_BEFORE_USE)),
      WeaponTimeBetweenUses(record.Float(CO::CSV_INDEX_ENEMY_WEAPON_TIME_BETWEEN_USES)),
      WeaponDamageInitialDelay(record.Float(CO::CSV_INDEX_ENEMY_WEAPON_DAMAGE_INITIAL_DELAY)),
      WeaponDamageActiveDuration(record.Float(CO::CSV_INDEX_ENEMY_WEAPON_DAMAGE_ACTIVE_DURATION)),
      DistanceMoveToPlayer(record.Float(CO::CSV_INDEX_ENEMY_WEAPON_DISTANCE_MOVE_TO_PLAYER)),
      DistanceAttackToPlayer(record.Float(CO::CSV_INDEX_ENEMY_WEAPON_DISTANCE_ATTACK_TO_PLAYER)),
      BadStatusEffectInfo(BadStatusEffectInfo::Parse(record, CO::CSV_INDEX_ENEMY_WEAPON_BAD_STATUS_INFO_TYPE)) {}

void EnemyWeaponInfo::AdjustUsePercent(int delta) {
    UsePercent += delta;
    // Both bounds are allowed: 90 plus 10 passes, 90 plus 11 throws.
    if (UsePercent < 0 || UsePercent > 100) throw std::runtime_error("Invalid Use Percent");
}

void EnemyWeaponInfoManager::Validate() const {
    int total = 0;
    for (const EnemyWeaponInfo& weapon : Items) total += weapon.UsePercent;
    // Chances of 50, 30 and 20 pass, while an empty list adds up to 0 and throws.
    if (total != 100) throw std::runtime_error("Enemy weapon use percent is not 100");
}

const EnemyWeaponInfo* EnemyWeaponInfoManager::GetEnemyWeaponInfo(std::string_view weaponID) const {
    // The result points into Items, so adding or removing weapons can leave it dangling.
    return FindRecord(Items, &EnemyWeaponInfo::TemplateName, weaponID);
}

float EnemyWeaponInfoManager::GetMostLongDistanceMoveToPlayer() const {
    return Longest(Items, &EnemyWeaponInfo::DistanceMoveToPlayer);
}

float EnemyWeaponInfoManager::GetMostLongDistanceAttackToPlayer() const {
    // Taken separately from the move distance, so the two maxima may come from different weapons.
    return Longest(Items, &EnemyWeaponInfo::DistanceAttackToPlayer);
}

}  // namespace zorvi
