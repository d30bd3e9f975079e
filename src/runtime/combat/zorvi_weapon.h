#pragma once

#include "framework/weapons/weapon.h"
#include "runtime/character/action_signal.h"

namespace zorvi {

/// A weapon that follows its holder's attack speed, and tells the animator of each attack: "Trigger" when the
/// wind-up begins and "Strike" when it ends.
class ZorviWeapon : public Weapon {
public:
    /// Seconds between uses at attack speed 100 and 200.
    float BaseTimeBetweenUses = 1;
    float MinTimeBetweenUses = 1;
    /// Which attack of its pose this is.
    int AnimationParameterAction = 0;
    int AnimationParameterWeapon = 0;

    void Describe(Fields& fields) override;
    void UpdateAnimator() override;

    void SetAttackSpeed(int aspd);
    bool IsTwoHandWeapon() const { return AnimationParameterWeapon >= 1 && AnimationParameterWeapon <= 6; }

protected:
    void WeaponUse() override;
    /// From the start of an attack until it can hurt.
    virtual float SecondsToImpact() const { return delayBeforeUse; }

private:
    void TakePose() const;
};

}  // namespace zorvi
