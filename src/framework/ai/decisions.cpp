/*
 * Answers the questions that move a brain from state to state. Detection is what sets the shared
 * target and loss is what clears it, while the other decisions only read the memory. Per-state
 * timers and limits are set in OnEnterState, so that must run before Decide.
 */
#include "framework/ai/decisions.h"

#include "engine/scene/world.h"
#include "framework/characters/player_roster.h"
#include "framework/health/health.h"

namespace framework {
namespace {

constexpr float SCAN_INTERVAL = 0.25f;

}  // namespace

void AIDecisionDetectTarget::Describe(Fields& fields) {
    AIDecision::Describe(fields);
    FIELDS(fields, radius, feedback);
}

void AIDecisionDetectTarget::Initialization() {
    // The listener also runs in other states; OnEnterState drops hits from before the state began.
    // A hit between two scans is kept for the next scan.
    Need<Health>()->onHit.Add(*this, [this] { wasHurt = true; });
}

void AIDecisionDetectTarget::OnEnterState() {
    wasHurt = false;
    // The random first delay spreads out the scans of characters that enter the state together.
    untilLook = GetWorld().random.Range(0.0f, SCAN_INTERVAL);
}

bool AIDecisionDetectTarget::Decide() {
    untilLook -= DeltaTime();
    if (untilLook > 0) return false;
    untilLook = SCAN_INTERVAL;

    Character* player = LivingPlayer();
    if (!player) return false;
    const bool isNear = glm::distance(GetTransform().Position(), player->GetTransform().Position()) <= radius;
    // Being hurt replaces both the range and the sight test, so a shot from beyond the radius also
    // gives the shooter's side away.
    if (!wasHurt && !(isNear && memory->CanSee(*player))) return false;
    memory->Notice(*player);
    if (feedback) feedback->Play();
    return true;
}

Character* AIDecisionDetectTarget::LivingPlayer() const {
    Character* player = GetWorld().GetOrEmplace<PlayerRoster>().First();
    return player && player->Condition() != ConditionState::Dead ? player : nullptr;
}

void AIDecisionTargetLost::Describe(Fields& fields) {
    AIDecision::Describe(fields);
    FIELDS(fields, distance, seconds);
}

bool AIDecisionTargetLost::Decide() {
    // The order protects the last test: without a target the distance is infinite, which ends the
    // condition before the target is dereferenced.
    if (memory->DistanceToTarget() > distance || memory->SecondsUnseen() > seconds ||
        memory->target->Condition() == ConditionState::Dead)
        memory->target = nullptr;
    return !memory->target;
}

void AIDecisionDistanceToTarget::Describe(Fields& fields) {
    AIDecision::Describe(fields);
    FIELDS(fields, distance);
}

void AIDecisionTimeInState::Describe(Fields& fields) {
    AIDecision::Describe(fields);
    FIELDS(fields, seconds, spread);
}

void AIDecisionTimeInState::OnEnterState() {
    // Drawn once per entry, so the limit holds still while the state runs. With seconds 2 and
    // spread 1 it may be 2.4, and the answer turns to yes when secondsInState reaches that.
    limit = seconds + GetWorld().random.Range(0.0f, spread);
}

}  // namespace framework
