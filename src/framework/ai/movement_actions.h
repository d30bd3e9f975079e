#pragma once

#include "framework/ai/ai_node.h"
#include "framework/ai/route.h"
#include "framework/ai/steering.h"
#include "framework/characters/abilities/run_ability.h"

namespace framework {

/// Strolls about the place where its state began, with long rests.
class AIActionWander : public AIAction {
public:
    float radius = 2;
    /// Of the walk speed.
    float pace = 0.35f;

    void Describe(Fields& fields) override { FIELDS(fields, radius, pace); }
    void OnEnterState() override;
    void OnExitState() override { movement->SetMovement(Vec3(0)); }
    void PerformAction() override;

protected:
    void Initialization() override { movement = Need<MovementAbility>(); }

private:
    void Rest();

    Ref<MovementAbility> movement;
    Vec3 home{0};
    float secondsLeft = 0;
};

/// Closes in on the target, round whatever is in the way, and stops at `minimumDistance` once it may attack.
class AIActionMoveTowardsTarget : public AIAction {
public:
    float minimumDistance = 1.5f;
    /// It backs away from a target nearer than this.
    float retreatDistance = 0;
    /// It runs while the target is further off than this, if the character can.
    float runDistance = 9;

    void Describe(Fields& fields) override { FIELDS(fields, minimumDistance, retreatDistance, runDistance); }
    void OnExitState() override;
    void PerformAction() override;

protected:
    void Initialization() override;

private:
    Vec3 WayToTarget();
    void SetRunning(bool value);

    Ref<MovementAbility> movement;
    Ref<RunAbility> run;
    Route route;
    Steering steering;
    bool hasArrived = false;
};

}  // namespace framework
