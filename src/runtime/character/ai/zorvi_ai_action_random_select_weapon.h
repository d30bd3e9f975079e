#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "foundation/prelude.h"
#include "framework/ai/ai_node.h"
#include "framework/weapons/weapon_ability.h"

namespace zorvi {

/// Picks a weapon, once each time its state is entered.
class ZorviAIActionRandomSelectWeapon : public AIAction {
public:
    struct Choice {
        /// A template of the enemy weapon folder.
        std::string TargetWeapon;
        float SelectPercent;
        float DistanceAttackToPlayer;
    };

    std::vector<Choice> choices;

    void OnEnterState() override { hasChosen = false; }
    void PerformAction() override;

    /// The first in range whose roll succeeds, else the first in range, else the last.
    const Choice& GetRandomWeapon(float distance, Random& random) const;

protected:
    void Initialization() override { weapons = Need<WeaponAbility>(); }

private:
    Ref<WeaponAbility> weapons;
    bool hasChosen = false;
};

}  // namespace zorvi
