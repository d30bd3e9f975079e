/*
 * Turns contacts into hits on Health. Entering and staying share one path: filter by layer and
 * owner, skip recent victims, ask the Health whether it can be hurt, record it, then push and
 * strike. The victims list is what limits a touch to one hit, and Rearm empties it.
 */
#include "framework/health/hit_volume.h"

#include <limits>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace framework {

void HitVolume::Describe(Fields& fields) {
    FIELDS(fields, targetLayers, minDamage, maxDamage, owner, canDamageOwner, invincibilityDuration, rehitInterval,
           repeatCount, repeatInterval, knockback, knockbackForce, selfDamage, hitDamageableFeedback,
           hitNonDamageableFeedback);
    fields.Children("TypedDamage", [this](const XmlNode& node) {
        node.AllowOnly({"seconds", "speedMultiplier", "freezes"});
        typedDamages.push_back(
            {node.Require<float>("seconds"), node.Get("speedMultiplier", 1.0f), node.Get("freezes", false)});
    });
}

bool HitVolume::Targets(const GameObject& other) const {
    return targetLayers.Contains(other.layer) && (canDamageOwner || owner != &other);
}

void HitVolume::OnContactEnter(GameObject& other) {
    if (hitNonDamageableFeedback && Targets(other) && !other.Get<Health>()) hitNonDamageableFeedback->Play();
    OnContactStay(other);
}

void HitVolume::OnContactStay(GameObject& other) {
    if (!Targets(other)) return;
    const double now = GetWorld().time.now;
    // Lapsed entries go first, so whoever is still listed is safe. With a rehitInterval of 0.5, a
    // victim hit at 2.0 can be hit again from 2.5.
    std::erase_if(victims, [now](const Victim& victim) { return victim.safeUntil <= now; });
    if (std::ranges::any_of(victims, [&](const Victim& victim) { return victim.object == &other; })) return;

    Health* health = other.Get<Health>();
    // A Health that refuses now is not recorded, so a later contact can still hit it once its
    // invincibility ends.
    if (!health || !health->CanTakeDamageThisFrame()) return;
    // Infinity keeps the victim listed until Rearm.
    victims.push_back({&other, rehitInterval > 0 ? now + rehitInterval : std::numeric_limits<double>::infinity()});
    OnHitDamageable(*health);
    // Handlers run after the strike, so one that ends this volume's object does not cut the hit
    // short.
    onHit();
}

void HitVolume::OnHitDamageable(Health& health) {
    ApplyKnockback(health);
    Strike(health);
}

void HitVolume::Strike(Health& health) {
    if (hitDamageableFeedback) hitDamageableFeedback->Play(GetTransform().Position());
    // A maxDamage below minDamage counts as equal to it: 10 and 4 give 10.
    const float damage = GetWorld().random.Range(minDamage, std::max(minDamage, maxDamage));
    const Hit hit{damage, &Object(), invincibilityDuration, DirectionTo(health), typedDamages};
    if (repeatCount > 1)
        health.DamageOverTime(hit, repeatCount, repeatInterval);
    else
        health.Damage(hit);

    Health* own = selfDamage > 0 && owner && !health.preventsSelfDamage ? owner->Get<Health>() : nullptr;
    // The owner is pushed in the opposite direction on record, gains no invincibility from this,
    // and can refuse it like any other hit.
    if (own) own->Damage({selfDamage, &Object(), 0, -hit.direction, {}});
}

void HitVolume::ApplyKnockback(const Health& health) const {
    auto* motor = health.Object().Get<CharacterMotor>();
    if (motor && knockback != KnockbackKind::None)
        motor->Knock(DirectionTo(health) * knockbackForce.x + UP * knockbackForce.y);
}

Vec3 HitVolume::DirectionTo(const Health& health) const {
    if (knockback == KnockbackKind::Forward) return Normalized(Flat(GetTransform().Forward()));
    // Without an owner the volume itself is the source. KnockbackKind::None also comes here, since
    // a Hit carries a direction even when nothing is pushed.
    const Transform& source = owner && knockback != KnockbackKind::AwayFromVolume ? owner->transform : GetTransform();
    return Normalized(Flat(health.GetTransform().Position() - source.Position()));
}

}  // namespace framework
