#pragma once

#include "framework/ai/weapon_actions.h"
#include "framework/characters/abilities/dash_ability.h"
#include "framework/health/health.h"
#include "runtime/character/fighter.h"

namespace zorvi {

/// A ranged weapon keeps its aim instead.
class ZorviAIActionAimWeaponAtMovement : public AIActionAimWeaponAtMovement {
public:
    void PerformAction() override;
};

class ZorviAIActionDash3D : public AIAction {
public:
    void PerformAction() override { dash->DashStart(); }

protected:
    void Initialization() override { dash = Need<DashAbility>(); }

private:
    Ref<DashAbility> dash;
};

/// Enrages the enemy, for good, once its health is down to 30 %.
class ZorviAIActionChangeToBerserker : public AIAction {
public:
    void Describe(Fields& fields) override { FIELDS(fields, BerserkerFeedback); }
    void PerformAction() override;

protected:
    void Initialization() override;

private:
    void Glow() const;

    Ref<FeedbackPlayer> BerserkerFeedback;
    Ref<Health> health;
    int hpThreshold = 0;
    bool isBerserkerMode = false;
};

}  // namespace zorvi
