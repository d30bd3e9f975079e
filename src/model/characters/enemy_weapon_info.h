#pragma once

#include "model/status/bad_status_effect_info.h"

namespace zorvi {

/// One attack of an enemy. Times are in seconds.
struct EnemyWeaponInfo {
    /// `record` is a weapon cell of the enemy table.
    explicit EnemyWeaponInfo(const TableRow& record);

    const std::string& WeaponID() const { return TemplateName; }
    /// Throws when the result leaves 0..100.
    void AdjustUsePercent(int delta);

    std::string TemplateName;
    int UsePercent;       ///< The chance that the AI picks it.
    float DamagePercent;  ///< Of the enemy's outgoing damage.
    ElementType WeaponElementType;
    float WeaponDelayBeforeUse, WeaponTimeBetweenUses, WeaponDamageInitialDelay, WeaponDamageActiveDuration;
    float DistanceMoveToPlayer, DistanceAttackToPlayer;
    zorvi::BadStatusEffectInfo BadStatusEffectInfo;
};

/// The one to three weapons of an enemy.
struct EnemyWeaponInfoManager {
    /// Throws unless the chances add up to 100.
    void Validate() const;

    /// Null when there is none.
    const EnemyWeaponInfo* GetEnemyWeaponInfo(std::string_view weaponID) const;
    float GetMostLongDistanceMoveToPlayer() const;
    float GetMostLongDistanceAttackToPlayer() const;
    int WeaponCount() const { return static_cast<int>(Items.size()); }

    std::vector<EnemyWeaponInfo> Items;
};

}  // namespace zorvi
