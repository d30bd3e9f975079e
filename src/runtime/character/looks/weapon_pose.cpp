/*
 * Translates the equipped weapon and shield into the numbers that the animator's parameters
 * expect. ChangeCharacterAnimatorSettings sets the parameters first and fires the change action
 * last, so the transition starts with the new values in place.
 */
#include "runtime/character/looks/weapon_pose.h"

#include "runtime/character/action_signal.h"

namespace zorvi {
namespace {

constexpr int BOTH_SIDES = 3;

}  // namespace

int GetAnimationParameterWeapon(const ItemWeapon& weapon) {
    // There is no default case, so a value outside the list falls through to the throw.
    switch (weapon.ItemWeaponType) {
        case ItemWeaponType::Unarmed: return 0;
        case ItemWeaponType::Dagger: return 13;
        case ItemWeaponType::Sword: return 9;
        case ItemWeaponType::TowHandSword: return 1;
        case ItemWeaponType::Axe: return 3;
        case ItemWeaponType::Bow: return 4;
        case ItemWeaponType::Staff: return 11;
    }
    throw std::runtime_error("Invalid weapon type");
}

int GetAnimationParameterWeapon(const ItemProtector& shield) {
    // A placeholder stands for an empty shield slot and gives 0, the same number as an unarmed
    // hand.
    return shield.IsPlaceholder() ? 0 : POSE_ONE_HANDED;
}

void ChangeCharacterAnimatorSettings(const Character& character, const ItemWeapon& weapon,
                                     const ItemProtector& shield) {
    if (weapon.Is2HandWeapon()) {
        character.Parameter("Weapon").Set(GetAnimationParameterWeapon(weapon));
    } else {
        // A sword with a real shield gives Weapon 7, WeaponSwitch 7, RightWeapon 9, LeftWeapon 7
        // and Side 3.
        character.Parameter("Weapon").Set(POSE_ONE_HANDED);
        character.Parameter("WeaponSwitch").Set(POSE_ONE_HANDED);
        character.Parameter("RightWeapon").Set(GetAnimationParameterWeapon(weapon));
        character.Parameter("LeftWeapon").Set(GetAnimationParameterWeapon(shield));
        character.Parameter("Side").Set(BOTH_SIDES);
    }
    ActionSignal(character).Fire(AnimatorAction::ChangeWeapon);
}

}  // namespace zorvi
