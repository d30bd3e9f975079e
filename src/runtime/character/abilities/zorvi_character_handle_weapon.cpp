/*
 * Changes weapons while carrying the aim over to the new one, and disarms enemies on death.
 */
#include "runtime/character/abilities/zorvi_character_handle_weapon.h"

#include "model/event.h"

namespace zorvi {

void ZorviCharacterHandleWeapon::Initialization() {
    WeaponAbility::Initialization();
    IsInitialized = true;
}

void ZorviCharacterHandleWeapon::ChangeWeapon(std::string_view newWeapon, std::string weaponID) {
    // Read before the change, because afterwards Aim() belongs to the new weapon. Without an aim
    // target, a zero vector is carried over.
    const Vec3 rememberedAim = HasAimTarget() ? Aim()->CurrentAim() : Vec3(0);
    WeaponAbility::ChangeWeapon(newWeapon, std::move(weaponID));
    if (Aim()) {
        Aim()->SetCurrentAim(rememberedAim);
        Aim()->Apply(motor->currentDirection);
    }
    Raise(onWeaponChange);
}

void ZorviCharacterHandleWeapon::OnDeath() {
    WeaponAbility::OnDeath();
    if (Object().Require<Fighter>().IsEnemyCharacter() && CurrentWeapon()) ChangeWeapon("", "");
}

}  // namespace zorvi
