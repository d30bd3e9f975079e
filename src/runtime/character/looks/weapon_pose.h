#pragma once

#include "framework/characters/character.h"
#include "model/items/item_kinds.h"

namespace zorvi {

/// The animator's "Weapon" for whatever leaves a hand free, and its "LeftWeapon" for a shield.
inline constexpr int POSE_ONE_HANDED = 7;

/// What the animator's "Weapon" (two-handed) or "RightWeapon" (one-handed) is for that weapon.
int GetAnimationParameterWeapon(const ItemWeapon& weapon);
int GetAnimationParameterWeapon(const ItemProtector& shield);

/// Puts the character's animator in the stance of that weapon and shield.
void ChangeCharacterAnimatorSettings(const Character& character, const ItemWeapon& weapon, const ItemProtector& shield);

}  // namespace zorvi
