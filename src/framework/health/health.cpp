/*
 * Carries a hit from acceptance to death and back. Damage tests this component's own flags, takes
 * the health from Pool(), announces the hit, and only then checks for death. Kill and Revive
 * mirror each other over health, colliders, bar and character, and the corpse timer runs between
 * them.
 */
#include "framework/health/health.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/characters/abilities/movement_ability.h"

namespace framework {

void Health::Describe(Fields& fields) {
    FIELDS(fields, maximumHealth, masterHealth, immuneToDamage, preventsSelfDamage, corpseSeconds, damageFeedback,
           deathFeedback);
    // Set from the maximum just read, so the 10s in the header do not outlast a template's own
    // value.
    currentHealth = initialHealth = maximumHealth;
}

void Health::OnCreate() {
    character = Object().Get<Character>();
    healthBar = Object().GetInChildren<HealthBar>();
}

/// A corpse that was switched off before its time, and on again, has still to go.
void Health::OnEnable() {
    StartCorpseTimer();
}

bool Health::CanTakeDamageThisFrame() const {
    // The end of the invincible time is itself open to hits: granted 0.5 s at 2.0, the next hit
    // can land at 2.5.
    return IsRunning() && !dead && !immuneToDamage && GetWorld().time.now >= invincibleUntil;
}

void Health::Damage(const Hit& hit) {
    if (!CanTakeDamageThisFrame()) return;
    const float previous = currentHealth;
    LoseHealth(hit.damage, hit.direction);
    onHit();
    GrantInvincibility(hit.invincibilityDuration);
    PublishDamage(hit, previous);
    if (damageFeedback) damageFeedback->Play();
    ApplyTypedDamages(hit);
    // Comes last, so that handlers, event and feedback of a fatal hit run before those of the
    // death.
    KillIfSpent();
}

void Health::DamageOverTime(Hit hit, int count, float interval) {
    StartTask(Repeat(std::move(hit), count, interval));
}

Task Health::Repeat(Hit hit, int count, float interval) {
    // A hit that Damage refuses, for instance during invincibility, still uses up one of the
    // count.
    for (; count > 0 && hit.instigator && !dead; --count) {
        Damage(hit);
        co_await Seconds(interval);
    }
}

void Health::SetHealth(float value) {
    currentHealth = value;
    UpdateHealthBar();
}

void Health::LoseHealth(float damage, Vec3 direction) {
    // May go below zero for a while: 10 less a hit of 12 gives -2, which Kill then sets to 0.
    Pool().SetHealth(Pool().currentHealth - damage);
    lastDamage = damage;
    lastDamageDirection = direction;
}

void Health::GrantInvincibility(float seconds) {
    // Zero leaves an earlier grant as it is.
    if (seconds > 0) invincibleUntil = GetWorld().time.now + seconds;
}

void Health::PublishDamage(const Hit& hit, float previous) {
    GetWorld().events.Publish(DamageTaken{*this, hit.instigator, currentHealth, lastDamage, previous});
}

void Health::ApplyTypedDamages(const Hit& hit) {
    for (const TypedDamage& typed : hit.typedDamages) {
        if (auto* movement = Object().Get<MovementAbility>()) movement->SlowFor(typed.speedMultiplier, typed.seconds);
        if (!typed.freezes || !character) continue;
        character->Freeze();
        After(typed.seconds, [this] { character->UnFreeze(); });
    }
}

void Health::UpdateHealthBar() {
    if (healthBar) healthBar->SetValue(currentHealth, 0, maximumHealth);
}

void Health::KillIfSpent() {
    if (Pool().currentHealth <= 0) Pool().Kill();
}

void Health::Kill() {
    // The flag is set before anything else, so a Kill from within one of the steps below returns
    // at once.
    if (std::exchange(dead, true)) return;
    SetHealth(0);
    SetCollidable(false);
    if (healthBar) healthBar->Show(false);
    if (character) character->Die();
    if (deathFeedback) deathFeedback->Play();
    StartCorpseTimer();
    onDeath();
}

void Health::StartCorpseTimer() {
    // Zero still starts a task; only a negative time leaves the corpse.
    if (dead && corpseSeconds >= 0) corpseTimer = StartTask(RemoveCorpse());
}

Task Health::RemoveCorpse() {
    co_await Seconds(corpseSeconds);
    Object().SetActive(false);
}

void Health::Revive() {
    dead = false;
    // Otherwise the timer of the last death would switch off the revived object.
    corpseTimer.Stop();
    SetHealth(maximumHealth);
    SetCollidable(true);
    if (healthBar) healthBar->Show(true);
    if (character) character->Revive();
    onRevive();
}

void Health::SetCollidable(bool value) {
    for (Collider* collider : Object().GetAll<Collider>()) collider->SetEnabled(value);
}

}  // namespace framework
