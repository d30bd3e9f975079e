#pragma once

#include "framework/health/health.h"
#include "runtime/character/abilities/zorvi_character_orientation_3d.h"
#include "runtime/character/action_signal.h"
#include "runtime/character/fighter.h"
#include "runtime/combat/damage_rules.h"
#include "runtime/combat/zorvi_damage_on_touch.h"

namespace zorvi {

/// The health of the hero or an enemy. The StatusManager's HP is the true one, and this follows it.
///
/// The death events are raised within the killing hit, before the StatusManager's HP is lowered.
class ZorviHealth : public Health {
public:
    /// On an enemy's death, in this order.
    std::function<void()> GivePlayerExpEvent, EnemyDeathEvent;
    std::function<void()> PlayerDeathEvent;
    /// When an enemy takes damage that is not a skill's.
    std::function<void()> PlayerPhysicalAttackHitEvent;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    /// Takes the maximum, initial and current health from it. The character's Init operations do.
    void SetCharacterInfo(const StatusManager& status);

    /// The instigator must carry a ZorviDamageOnTouch with an attacker.
    void Damage(const Hit& hit) override;
    void PoisonDamage();
    void RecoveryBadStatus(BadStatusType type);

    /// A flinch does not interrupt an attack.
    bool CanPlayDamageAnimation() const;

private:
    Blow Reckon(const ZorviDamageOnTouch& volume, float damage);
    void EquipOptionBadStatusAttackProcess(const ZorviDamageOnTouch& volume);
    void LoseHP(int damage, Vec3 direction);
    void React();
    void Flinch() const;
    void ShowBlow(const Blow& blow, const ZorviDamageOnTouch& volume) const;
    void Settle(int damage);

    void HitEvent() const;
    void DeathEvent();
    void RewardTheVictor() const;
    void ReviveEvent();
    void PlayerCharacterNatureRecovery();
    PlayerCharacter& Hero() const;

    Ref<FeedbackPlayer> CriticalDamageFeedback, PoisonDamageFeedback, ReviveCharacterFeedback;
    /// Plays on this character when a hit that it took does no damage.
    Ref<FeedbackPlayer> harmlessHitFeedback;
    /// Plays on this character when a hit that it dealt does no damage.
    Ref<FeedbackPlayer> AttackMissFeedback;
    Ref<Fighter> zorviCharacter;
    ActionSignal animatorSignal;
    Tween immunity;
    float TimeElapsedLastRecoveryHP = 0;
    float TimeElapsedLastRecoverySP = 0;
};

}  // namespace zorvi
