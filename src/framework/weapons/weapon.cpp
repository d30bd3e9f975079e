/*
 * Runs an attack as a timed state machine. TurnOn leaves Idle, and Advance then carries the weapon
 * through wind-up, use and rest back to Idle. State changes go through Enter, which keeps the
 * timer and the wind-up feedback in step with them.
 */
#include "framework/weapons/weapon.h"

#include "engine/scene/fields.h"

namespace framework {

void Weapon::Describe(Fields& fields) {
    weaponName = Object().Name();
    FIELDS(fields, weaponName, delayBeforeUse, timeBetweenUses, followUp, comboWindow, followThrough,
           strikeSpeedMultiplier, aimsThroughWindUp, useTransform, windUpFeedback, useFeedback);
}

bool Weapon::IsStriking() const {
    return state == WeaponState::DelayBetweenUses ? stateSeconds < followThrough : state != WeaponState::Idle;
}

bool Weapon::IsAimLocked() const {
    if (!preventAimingWhileInUse || state == WeaponState::Idle) return false;
    return !aimsThroughWindUp || state == WeaponState::DelayBetweenUses;
}

void Weapon::TurnOn() {
    if (state == WeaponState::Idle) Enter(WeaponState::Start);
}

void Weapon::TurnOff() {
    Enter(WeaponState::Idle);
}

void Weapon::Advance(float seconds) {
    if (seconds <= 0 && state != WeaponState::Start) return;
    // Enter zeroes the timer, so time left over from one state isn't carried into the next. With
    // no wind-up, Start passes straight to the use within one call.
    stateSeconds += seconds;
    if (state == WeaponState::Start) Enter(WeaponState::DelayBeforeUse);
    if (state == WeaponState::DelayBeforeUse && stateSeconds >= delayBeforeUse) {
        // The state changes before the use, so WeaponUse already runs in DelayBetweenUses.
        Enter(WeaponState::DelayBetweenUses);
        WeaponUse();
    } else if (state == WeaponState::DelayBetweenUses && stateSeconds >= timeBetweenUses) {
        Enter(WeaponState::Idle);
    }
}

void Weapon::Enter(WeaponState next) {
    // Also reached through TurnOff, so an abandoned wind-up falls silent.
    if (windUpFeedback && state == WeaponState::DelayBeforeUse) windUpFeedback->Stop();
    state = next;
    stateSeconds = 0;
    if (windUpFeedback && state == WeaponState::DelayBeforeUse) windUpFeedback->PlayFor(delayBeforeUse);
}

void Weapon::WeaponUse() {
    if (useFeedback) useFeedback->Play();
}

}  // namespace framework
