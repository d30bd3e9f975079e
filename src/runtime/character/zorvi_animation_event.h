#pragma once

#include "foundation/prelude.h"
#include "framework/signal.h"

namespace zorvi {

/// Beside an Animator, turns the clip events "Hit", "Shoot", "FootR", "FootL", "Land", "WeaponSwitch" and "Move" into
/// signals.
class ZorviAnimationEvent : public Component {
public:
    Signal OnHit, OnShoot, OnFootR, OnFootL, OnLand, OnWeaponSwitch, OnMove;

    void OnCreate() override;

private:
    void Dispatch(std::string_view event) const;
};

}  // namespace zorvi
