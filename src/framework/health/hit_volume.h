#pragma once

#include <vector>

#include "engine/scene/layers.h"
#include "framework/health/health.h"

namespace framework {

enum class KnockbackKind { None, AwayFromOwner, AwayFromVolume, Forward };

/// A trigger that hurts each Health it touches once, until it is switched on again or rearmed.
class HitVolume : public Component {
public:
    LayerMask targetLayers;
    float minDamage = 10;
    float maxDamage = 10;
    /// Whose attack this is.
    Ref<GameObject> owner;
    bool canDamageOwner = false;
    float invincibilityDuration = 0;
    /// Above 0, whoever stays inside is hit again after so many seconds.
    float rehitInterval = 0;
    /// Above 1, each hit goes on hurting at `repeatInterval`, inside the volume or not.
    int repeatCount = 1;
    float repeatInterval = 1;
    KnockbackKind knockback = KnockbackKind::AwayFromOwner;
    /// x pushes away, y upwards; see CharacterMotor::Knock.
    Vec3 knockbackForce{0};
    std::vector<TypedDamage> typedDamages;
    /// What the owner takes for each hit on a Health.
    float selfDamage = 0;
    Ref<FeedbackPlayer> hitDamageableFeedback;
    Ref<FeedbackPlayer> hitNonDamageableFeedback;

    /// After each hit on a Health.
    Signal onHit;

    void Describe(Fields& fields) override;
    void OnEnable() override { Rearm(); }
    void OnContactEnter(GameObject& other) override;
    void OnContactStay(GameObject& other) override;

    void Rearm() { victims.clear(); }
    void ApplyKnockback(const Health& health) const;

protected:
    virtual void OnHitDamageable(Health& health);
    /// Draws the damage and deals it, without knockback.
    void Strike(Health& health);

private:
    struct Victim {
        Ref<GameObject> object;
        double safeUntil;
    };

    bool Targets(const GameObject& other) const;
    Vec3 DirectionTo(const Health& health) const;

    std::vector<Victim> victims;
};

}  // namespace framework
