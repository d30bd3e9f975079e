#pragma once

#include "model/items/equip_manager.h"
#include "model/status/status_manager.h"

namespace zorvi {

/// A hit on its way from the volume to the victim's HP.
struct Blow {
    int damage = 0;
    bool isCritical = false;
};

/// What the options of the hero's weapon add against an enemy of that element.
void AddWeaponOptions(Blow& blow, const EquipManager& hero, ElementType targetElement);

/// What the hero's five protectors take away, each reckoned on the whole blow. One cut to nothing is no critical.
void SubtractProtectorOptions(Blow& blow, const EquipManager& hero, ElementType attackerElement);

void AddBerserk(Blow& blow, const StatusManager& attacker);

/// What the hero's protectors inflict on whoever hurts the hero.
std::vector<BadStatusEffectInfo> CounterAttacks(const EquipManager& hero);

/// What one tick of poison takes; 0 from a character that is low already.
int PoisonTickDamage(const StatusManager& victim);

}  // namespace zorvi
