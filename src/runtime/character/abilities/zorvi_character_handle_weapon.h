#pragma once

#include "framework/weapons/weapon_ability.h"
#include "runtime/character/fighter.h"

namespace zorvi {

/// Keeps the aim across a change of weapon. An enemy drops its weapon when it dies; the hero does not.
class ZorviCharacterHandleWeapon : public WeaponAbility {
public:
    bool IsInitialized = false;

    void ChangeWeapon(std::string_view newWeapon, std::string weaponID) override;
    void OnDeath() override;

protected:
    void Initialization() override;
};

}  // namespace zorvi
