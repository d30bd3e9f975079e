#pragma once

#include "framework/weapons/weapon.h"
#include "model/characters/enemy_character.h"
#include "model/characters/player_character.h"

namespace zorvi {

// What its holder's record makes of a weapon. A weapon of a kind that deals no damage is left as it is.

/// Damage, element and bad statuses. The second and third blow of a combo get their skill's bonus.
void UpdateWeaponDamageOnTouch(Weapon& weapon, const PlayerCharacter& hero);
void UpdateWeaponDamageOnTouch(Weapon& weapon, const EnemyCharacter& enemy);

/// The time between uses, of every blow.
void UpdateWeaponASPD(Weapon& weapon, const StatusManager& status);

/// The timings of the enemy's weapon row, and where its projectiles leave.
void UpdateEnemyWeaponSetting(Weapon& weapon, const EnemyCharacter& enemy, GameObject* projectileSpawn);

}  // namespace zorvi
