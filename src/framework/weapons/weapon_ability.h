#pragma once

#include <functional>
#include <string>

#include "framework/characters/abilities/movement_ability.h"
#include "framework/weapons/weapon.h"
#include "framework/weapons/weapon_aim.h"

namespace framework {

/// Holds one weapon, aims it and pulls its trigger.
class WeaponAbility : public CharacterAbility {
public:
    /// The parent of the held weapon.
    Ref<GameObject> weaponAttachment;
    /// Where the holder's projectiles leave. Optional.
    Ref<GameObject> projectileSpawn;
    /// An attack that is asked for too early still comes, if the weapon is ready within so many seconds.
    float bufferSeconds = 0.25f;
    std::function<void()> onWeaponChange;

    void Describe(Fields& fields) override;
    void ProcessAbility() override;
    void OnDeath() override { ShootStop(); }

    /// Puts the held weapon away and takes one made from the template at that path; none for an empty path.
    virtual void ChangeWeapon(std::string_view newWeapon, std::string weaponID);
    Weapon* CurrentWeapon() const { return currentWeapon; }
    WeaponAim* Aim() const { return aim; }

    /// Asks for one attack.
    void ShootStart();
    /// Forgets what was asked for, and abandons the attack under way.
    void ShootStop();

    /// An attack has been asked for, is under way, or is being rested from.
    bool IsBusy() const { return requestLeft > 0 || (blow && blow->State() != WeaponState::Idle); }
    bool IsStriking() const { return blow && blow->IsStriking(); }
    bool HasAimTarget() const { return aim && aim->HasTarget(); }
    /// The way the weapon points.
    Vec3 AimDirection() const;

protected:
    void Initialization() override;

private:
    void Equip(std::string_view path, const std::string& weaponID);
    void StartRequestedBlow();
    float SpeedMultiplier() const;

    Ref<MovementAbility> movement;
    Ref<Weapon> currentWeapon;
    /// The held weapon or one of its follow-ups: the one that attacked last.
    Ref<Weapon> blow;
    Ref<WeaponAim> aim;
    float requestLeft = 0;
    float idleSeconds = 0;
};

}  // namespace framework
