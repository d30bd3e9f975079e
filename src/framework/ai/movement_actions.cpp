/*
 * Moves a character by setting the direction of its MovementAbility, either strolling or chasing.
 * The stroll alternates timed walks and rests. The chase chooses each frame between backing away,
 * standing and approaching, and an approach passes through the route and then the steering. Both
 * stop the movement when their state ends.
 */
#include "framework/ai/movement_actions.h"

#include "engine/scene/world.h"

namespace framework {
namespace {

/// One who has arrived sets off again only when the target is this much further, so that it does not stutter.
constexpr float SLACK = 0.25f;
constexpr float RETREAT_PACE = 0.6f;

}  // namespace

void AIActionWander::OnEnterState() {
    home = GetTransform().Position();
    Rest();
}

void AIActionWander::PerformAction() {
    secondsLeft -= DeltaTime();
    if (secondsLeft > 0) return;
    // The timer has run out: a walk is followed by a rest, and a rest by a new walk. Time ends a
    // walk, not arrival, so the goal may be missed or passed.
    if (movement->Movement() != Vec3(0)) return Rest();

    Random& random = GetWorld().random;
    // The goal lies on the circle around home, not inside it. As it is measured from home and not
    // from the current position, the strolls do not drift away.
    const Vec3 goal = home + Turn(random.Range(0.0f, 360.0f)) * FORWARD * radius;
    movement->SetMovement(Normalized(Flat(goal - GetTransform().Position())) * pace);
    secondsLeft = random.Range(0.6f, 1.4f);
}

void AIActionWander::Rest() {
    movement->SetMovement(Vec3(0));
    secondsLeft = GetWorld().random.Range(1.5f, 5.0f);
}

void AIActionMoveTowardsTarget::Initialization() {
    movement = Need<MovementAbility>();
    // Get instead of Need, since running is optional; SetRunning does nothing without it.
    run = memory->self->Object().Get<RunAbility>();
}

void AIActionMoveTowardsTarget::OnExitState() {
    movement->SetMovement(Vec3(0));
    SetRunning(false);
    route.Forget();
}

void AIActionMoveTowardsTarget::PerformAction() {
    if (!memory->target) return OnExitState();
    const float distance = memory->DistanceToTarget();
    SetRunning(distance > runDistance);
    // With a minimum of 1.5 it arrives at 1.5 and stays arrived up to 1.75; once beyond that, it
    // must come back within 1.5. Losing the chance to attack also ends the arrival.
    hasArrived = memory->MayAttack() && distance <= minimumDistance + (hasArrived ? SLACK : 0);
    // Tested before arrival, so a character that is close enough to attack still backs away when
    // the target comes too near.
    if (distance < retreatDistance && memory->SeesTarget())
        movement->SetMovement(Normalized(memory->ToTarget()) * -RETREAT_PACE);
    else if (hasArrived)
        movement->SetMovement(Vec3(0));
    else
        movement->SetMovement(WayToTarget());
}

Vec3 AIActionMoveTowardsTarget::WayToTarget() {
    const CharacterMotor& motor = memory->self->Motor();
    const Vec3 goal = memory->target->GetTransform().Position();
    // The route picks the way to the goal or the next corner, and the steering then bends it round
    // whatever blocks the motor now.
    const Vec3 wanted = route.Towards(motor, goal, !memory->SeesTarget(), DeltaTime());
    return steering.Steer(GetTransform().Position(), wanted, motor.BlockedNormal(), DeltaTime());
}

void AIActionMoveTowardsTarget::SetRunning(bool value) {
    if (run) value ? run->RunStart() : run->RunStop();
}

}  // namespace framework
