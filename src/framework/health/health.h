#pragma once

#include "framework/characters/character.h"
#include "framework/feedback/feedback_player.h"
#include "framework/health/health_bar.h"
#include "framework/health/hit.h"
#include "framework/signal.h"

namespace framework {

class Health;

/// Published on the world's event bus for every hit that a Health accepts.
struct DamageTaken {
    Health& health;
    GameObject* instigator;
    float current, damage, previous;
};

/// Takes hits, dies once, and can be revived.
class Health : public Component {
public:
    float currentHealth = 10;
    float initialHealth = 10;
    float maximumHealth = 10;
    /// When set, damage is taken from that one, and that one dies.
    Ref<Health> masterHealth;
    bool immuneToDamage = false;
    /// A volume that hits this takes no damage for it.
    bool preventsSelfDamage = false;
    /// Seconds from death until the object is switched off; negative leaves it on.
    float corpseSeconds = -1;

    Signal onHit, onDeath, onRevive;
    float lastDamage = 0;
    Vec3 lastDamageDirection{0};

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

    bool IsDead() const { return dead; }
    bool CanTakeDamageThisFrame() const;

    virtual void Damage(const Hit& hit);
    /// `hit` now and then at each interval, `count` times in all, for as long as its instigator and this live.
    void DamageOverTime(Hit hit, int count, float interval);

    /// Shows on the bar. It neither kills nor revives.
    void SetHealth(float value);
    /// Does nothing to the dead.
    void Kill();
    void Revive();

protected:
    // The steps of Damage(), for overrides to put in their own order.
    Health& Pool() { return masterHealth ? *masterHealth : *this; }
    void LoseHealth(float damage, Vec3 direction);
    void GrantInvincibility(float seconds);
    void PublishDamage(const Hit& hit, float previous);
    void ApplyTypedDamages(const Hit& hit);
    void UpdateHealthBar();
    void KillIfSpent();

    Ref<FeedbackPlayer> damageFeedback;
    Ref<FeedbackPlayer> deathFeedback;
    Ref<HealthBar> healthBar;
    Ref<Character> character;

private:
    Task Repeat(Hit hit, int count, float interval);
    void StartCorpseTimer();
    Task RemoveCorpse();
    void SetCollidable(bool value);

    TaskHandle corpseTimer;
    double invincibleUntil = 0;
    bool dead = false;
};

}  // namespace framework
