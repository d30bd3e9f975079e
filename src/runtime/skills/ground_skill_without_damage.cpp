/*
 * Runs a ground zone on a countdown that starts when the object is enabled, so its setting must be
 * filled in before that. A trap hooks into the zone's callbacks: an enemy entering restarts the
 * countdown with the hold time and begins the pull, and its death or exit sets the time to zero.
 * The countdown alone ends the zone, whatever the cause.
 */
#include "runtime/skills/ground_skill_without_damage.h"

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace zorvi {
namespace {

// Time is checked only between steps, so a placement of 0.5 seconds ends after three steps, at
// 0.6, and an early end can lag by up to one step.
constexpr float COUNTDOWN_STEP_SEC = 0.2f;
/// The pull's speed is the share of the way that it covers in a sixtieth of a second.
constexpr float PULL_ACCELERATION = 2.75f;

}  // namespace

void GroundSkillWithoutDamage::Describe(Fields& fields) {
    Poolable::Describe(fields);
    ZorviDebuffZone = Object().Get<zorvi::ZorviDebuffZone>();
    FIELDS(fields, ZorviDebuffZone, endFeedback);
}

void GroundSkillWithoutDamage::OnEnable() {
    Poolable::OnEnable();
    Initialization();
    StartTask(CountdownActiveTime());
}

void GroundSkillWithoutDamage::OnUpdate() {
    if (trapTarget) TrapTargetMoveToCenter();
}

void GroundSkillWithoutDamage::Initialization() {
    if (!ZorviDebuffZone) throw std::runtime_error("Zorvi Debuff Zone not found");
    if (setting.PlacementSec <= 0) throw std::runtime_error("PlacementSec is under zero");
    if (setting.IsTrapType && setting.ExecutionSec <= 0) throw std::runtime_error("ExecutionSec is under zero");
    // A trap follows a single target: a second one entering would replace the first in trapTarget.
    if (setting.IsTrapType != ZorviDebuffZone->OnlyOneActivationAtOnce)
        throw std::runtime_error("Invalid OnlyOneActivationAtOnce");

    // Set before the countdown starts, since its loop ends at once when no time is left.
    remainingSec = setting.PlacementSec;
    if (!setting.IsTrapType) return;
    ZorviDebuffZone->DebuffZoneEnterTarget = Guard([this](GameObject& target) { TrapEnterTarget(target); });
    ZorviDebuffZone->DebuffZoneExitTarget = ZorviDebuffZone->TargetDeath = Guard([this] { remainingSec = 0; });
}

Task GroundSkillWithoutDamage::CountdownActiveTime() {
    while (remainingSec > 0) {
        co_await Seconds(COUNTDOWN_STEP_SEC);
        remainingSec -= COUNTDOWN_STEP_SEC;
    }
    ZorviDebuffZone->RemoveAllDebuff();
    if (endFeedback) endFeedback->Play();
    Object().Destroy();
}

void GroundSkillWithoutDamage::TrapEnterTarget(GameObject& target) {
    trapTarget = target.Require<CharacterMotor>();
    // Replaces what was left of the placement time: a catch with 3 seconds to go and a hold of 2
    // leaves 2.
    remainingSec = setting.ExecutionSec;
}

void GroundSkillWithoutDamage::TrapTargetMoveToCenter() {
    // Grows from 0 to 1 in about 0.36 seconds. The cap makes it exactly 1, which the test at the
    // end relies on.
    movingSpeed = std::min(movingSpeed + PULL_ACCELERATION * DeltaTime(), 1.0f);
    Transform& body = trapTarget->GetTransform();
    const Vec3 way = Flat(GetTransform().Position() - body.Position());
    // The power makes the pull independent of the frame rate. At speed 0.5, a frame of 1/60 second
    // covers half the way and one of 1/30 covers three quarters, the same as two short ones. At
    // speed 1 the step is the whole remaining way.
    const Vec3 step = way * (1 - std::pow(1 - movingSpeed, 60 * DeltaTime()));
    // A trap may lie half inside a wall, and must not drag its catch in after it.
    auto& physics = GetWorld().Get<Physics>();
    body.Translate(physics.MoveAndSlide(body.Position(), trapTarget->radius, step, trapTarget->obstacles).moved);
    if (movingSpeed == 1) trapTarget = nullptr;
}

}  // namespace zorvi
