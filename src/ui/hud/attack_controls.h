#pragma once

#include "ui/hud/hud_controls.h"

namespace zorvi {

/// The attack and dash buttons.
class AttackControls : public HudControls {
public:
    void OnCreate() override;

    /// Puts the weapon in hand on the attack button.
    void RefreshWeapon();
    void OnClickButtonAttack();
    void OnClickButtonDash();

private:
    /// The hero turns from its aim to its way first, and dashes a moment later.
    void DashOnTheMove(ZorviCharacter& hero);
};

}  // namespace zorvi
