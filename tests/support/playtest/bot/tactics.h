#pragma once

#include "support/playtest/bot/floor_sight.h"
#include "support/playtest/bot/thumbs.h"

namespace playtest {

/// Fights with whatever the hero holds and has on its shortcuts.
class Tactics {
public:
    Tactics(const FloorSight& sight, Thumbs& thumbs) : sight(sight), thumbs(thumbs) {}

    /// Drinks or heals when it is time to.
    void Recover();
    /// Keeps the weapon's distance from an enemy in sight, and casts or strikes.
    void Fight(const ZorviCharacter& enemy);
    /// Strikes a chest that the hero is walking at.
    void Open(const GameObject& chest);

    /// Potions drunk so far.
    int drinks = 0;

private:
    void Drink(StatusType what);
    bool Cast(const std::function<bool(const SkillInfo&)>& suits);
    bool IsWorthCasting(const SkillInfo& skill, const ZorviCharacter& enemy, float gap) const;
    /// Null unless it is on the page shown and can be paid for.
    const SkillInfo* SkillAt(int slot) const;
    float WeaponReach() const;
    float FightingDistance() const;
    void Strike();

    const FloorSight& sight;
    Thumbs& thumbs;
};

}  // namespace playtest
