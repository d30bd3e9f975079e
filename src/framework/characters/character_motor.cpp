/*
 * Adds up a body's own travel, its fading knockback and the push from the Crowd, and slides the
 * sum along obstacles once per Advance(). Height is kept apart and moves the body without a
 * collision query.
 */
#include "framework/characters/character_motor.h"

#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/characters/crowd.h"

namespace framework {
namespace {

constexpr float KNOCKBACK_FADE_RATE = 10;
constexpr float GRAVITY = 30;
/// Shorter moves are not worth a collision query.
constexpr float LEAST_TRAVEL = 1e-4f;

}  // namespace

void CharacterMotor::Describe(Fields& fields) {
    FIELDS(fields, radius, mass, obstacles);
}

void CharacterMotor::OnEnable() {
    GetWorld().GetOrEmplace<Crowd>().Add(*this);
}

void CharacterMotor::OnDisable() {
    // The Crowd keeps a plain pointer, which must not outlast the motor's active time.
    GetWorld().Get<Crowd>().Remove(*this);
    knockback = crowdPush = Vec3(0);
    EndRush();
}

void CharacterMotor::Advance(float seconds) {
    if (seconds <= 0) return;
    // Neighbours count as the blocker until an obstacle, found below, takes precedence.
    blockedNormal = Normalized(crowdPush);
    isAgainstObstacle = false;
    // Taking the push clears it, so each one moves the body once.
    const Vec3 travel = OwnTravel(seconds) + knockback * seconds + std::exchange(crowdPush, Vec3(0));
    knockback *= 1 - Damping(KNOCKBACK_FADE_RATE, seconds);
    if (!IsGrounded()) GetTransform().Translate(UP * Rise(seconds));
    // The exchange comes first so that the first step makes its query even without any travel;
    // after that, a body at rest skips it.
    if (std::exchange(hasFoundFooting, true) && glm::length(travel) < LEAST_TRAVEL) return;

    const Slide slide = GetWorld().Get<Physics>().MoveAndSlide(GetTransform().Position(), radius, travel, obstacles);
    GetTransform().Translate(slide.moved);
    isAgainstObstacle = slide.wallNormal != Vec3(0);
    if (isAgainstObstacle) blockedNormal = slide.wallNormal;
}

Vec3 CharacterMotor::OwnTravel(float seconds) {
    if (!IsRushing()) return velocity * seconds;
    // With 0.01 s of rush left in a frame of 0.016 s, only 0.01 s is travelled, so the rush does
    // not overshoot its distance.
    const float rushed = std::min(seconds, rushLeft);
    rushLeft -= rushed;
    return rushVelocity * rushed;
}

float CharacterMotor::Rise(float seconds) {
    const float before = height;
    upwardSpeed -= GRAVITY * seconds;
    height = std::max(0.0f, height + upwardSpeed * seconds);
    // IsGrounded() needs both values at exactly zero, which the clamp and this line provide.
    if (height == 0) upwardSpeed = 0;
    return height - before;
}

void CharacterMotor::Knock(Vec3 impulse) {
    // Replaces an earlier knockback instead of adding to it.
    knockback = Flat(impulse) / mass;
    if (impulse.y > 0 && IsGrounded()) Launch(impulse.y / mass);
}

void CharacterMotor::Launch(float speed) {
    upwardSpeed = speed;
}

void CharacterMotor::Rush(Vec3 travel, float seconds) {
    if (seconds <= 0) return;
    rushVelocity = Flat(travel) / seconds;
    rushLeft = seconds;
}

}  // namespace framework
