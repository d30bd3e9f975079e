/*
 * Carries hits, poison, death and revival through two records of the same health: currentHealth on
 * this component and HP in the fighter's StatusManager. A hit is reckoned first, then taken from
 * currentHealth, answered with reactions and bad statuses, shown, and at last settled into the
 * StatusManager. Poison takes a shorter path through the same LoseHP and Settle. Between those two
 * calls the records differ, so code that runs there must know which one it reads.
 */
#include "runtime/combat/zorvi_health.h"

#include "engine/animation/animator.h"
#include "engine/render/highlight.h"
#include "foundation/co.h"
#include "model/event.h"
#include "model/rounding.h"
#include "model/zorvi_game_manager.h"
#include "runtime/character/abilities/bad_status_abilities.h"
#include "runtime/combat/bad_status_attack.h"

namespace zorvi {
namespace {

constexpr int HIT_FROM_FRONT = 2;

void PlayWithNumber(FeedbackPlayer* feedback, int number, Vec3 position) {
    if (!feedback) return;
    feedback->floatingText = std::to_string(number);
    feedback->Play(position);
}

/// Answers true, and starts over, each time `interval` has passed.
bool Tick(float& elapsed, float seconds, float interval) {
    elapsed += seconds;
    // The interval has to be exceeded, not just met, and the surplus is dropped: with an interval
    // of 5, reaching 5.02 starts again from 0 and not from 0.02.
    if (elapsed <= interval) return false;
    elapsed = 0;
    return true;
}

}  // namespace

void ZorviHealth::Describe(Fields& fields) {
    Health::Describe(fields);
    FIELDS(fields, CriticalDamageFeedback, PoisonDamageFeedback, harmlessHitFeedback, AttackMissFeedback,
           ReviveCharacterFeedback);
    zorviCharacter = &fields.Resolve<Fighter>(".");
}

void ZorviHealth::OnCreate() {
    Health::OnCreate();
    animatorSignal = ActionSignal(*zorviCharacter);
    onHit.Add(*this, [this] { HitEvent(); });
    onDeath.Add(*this, [this] { DeathEvent(); });
    onRevive.Add(*this, [this] { ReviveEvent(); });
    // The poison ability asks through this before each tick. The tick is refused while the two
    // records differ, as they do in the middle of a damaging hit, because PoisonDamage would start
    // from HP that the hit has not reached yet. The exact comparison works because HP is a whole
    // number. The answer is true even when the tick takes nothing.
    Object().Require<ZorviCharacterPoison>().tryTick = [this] {
        const bool isSettled = currentHealth == static_cast<float>(zorviCharacter->StatusManager().HP());
        if (isSettled) PoisonDamage();
        return isSettled;
    };
}

void ZorviHealth::OnEnable() {
    Health::OnEnable();
    if (IsDead() || !zorviCharacter->IsEnemyCharacter()) return;
    const EnemyStatusManager& status = *zorviCharacter->EnemyCharacter->StatusManager;
    // The aura is enabled after this is.
    if (status.IsArenaMode || status.IsRareMonsterMode)
        After(0, [this] { Object().FindChild("AuraFeedback")->Require<FeedbackPlayer>().Play(); });
}

void ZorviHealth::OnUpdate() {
    if (zorviCharacter->IsInDungeonPlayerCharacter && !IsDead()) PlayerCharacterNatureRecovery();
}

// Lets the damage rules reach the hero's equipment from either side: a hero answers with its own
// character, an enemy with the current player's.
PlayerCharacter& ZorviHealth::Hero() const {
    if (zorviCharacter->IsPlayerCharacter()) return *zorviCharacter->PlayerCharacter;
    return ZorviGameManager::Of(*this).CurrentPlayerCharacter();
}

void ZorviHealth::SetCharacterInfo(const StatusManager& status) {
    maximumHealth = static_cast<float>(status.MaxHPwithAddition());
    initialHealth = static_cast<float>(status.HP());
    SetHealth(initialHealth);
}

void ZorviHealth::Damage(const Hit& hit) {
    if (!CanTakeDamageThisFrame()) return;
    const auto& volume = hit.instigator->Require<ZorviDamageOnTouch>();
    const Blow blow = Reckon(volume, hit.damage);
    const auto previous = static_cast<float>(zorviCharacter->StatusManager().HP());
    LoseHP(blow.damage, hit.direction);
    if (blow.damage > 0) {
        volume.ApplyKnockback(*this);
        React();
        if (zorviCharacter->IsEnemyCharacter() && !volume.IsSkillDamage) Raise(PlayerPhysicalAttackHitEvent);
    }
    // Harmless blows get this far too, so they also grant invincibility and are published.
    GrantInvincibility(hit.invincibilityDuration);
    PublishDamage(hit, previous);
    if (blow.damage > 0) {
        // Death is settled only at the end, so currentHealth is what tells a fatal blow here. A
        // victim with nothing left skips the flinch.
        if (currentHealth > 0) Flinch();
        BadStatusAttackProcess(volume.BadStatusEffectInfoList, *volume.AttackerStatusManager, *zorviCharacter);
    }
    ShowBlow(blow, volume);
    ApplyTypedDamages(hit);
    Settle(blow.damage);
}

// Works in a fixed order: the model's own calculation, which also fills in isCritical, then the
// hero's equipment, then berserk. Because berserk comes last it scales the options too: 100 with
// 20 added by the weapon is multiplied as 120.
Blow ZorviHealth::Reckon(const ZorviDamageOnTouch& volume, float damage) {
    const StatusManager& status = zorviCharacter->StatusManager();
    const StatusManager& attacker = *volume.AttackerStatusManager;
    Blow blow;
    blow.damage = status.CalcActualDamage(blow.isCritical, attacker, volume.AttackElementType, FloorToInt(damage),
                                          volume.IsPhysicalDamage);
    if (zorviCharacter->IsEnemyCharacter()) {
        AddWeaponOptions(blow, Hero().EquipManager, status.ElementType);
    } else {
        SubtractProtectorOptions(blow, Hero().EquipManager, attacker.ElementType);
        // The hero's protectors strike back only when some damage gets past them.
        if (blow.damage > 0) EquipOptionBadStatusAttackProcess(volume);
    }
    AddBerserk(blow, attacker);
    return blow;
}

// The roles are reversed here: the hero's status counts as the attacker's, and whoever owns the
// volume becomes the victim.
void ZorviHealth::EquipOptionBadStatusAttackProcess(const ZorviDamageOnTouch& volume) {
    // A projectile can outlive whoever shot it.
    Fighter* enemy = volume.owner ? volume.owner->GetInParents<Fighter>() : nullptr;
    if (enemy && enemy->IsAlive())
        BadStatusAttackProcess(CounterAttacks(Hero().EquipManager), zorviCharacter->StatusManager(), *enemy);
}

void ZorviHealth::LoseHP(int damage, Vec3 direction) {
    // Starts from the StatusManager's HP, so that healing written there counts. With currentHealth
    // at 40 and HP at 55, a blow of 10 leaves 45.
    currentHealth = static_cast<float>(zorviCharacter->StatusManager().HP());
    LoseHealth(static_cast<float>(damage), direction);
}

void ZorviHealth::React() {
    onHit();
    if (auto* highlight = Object().GetInChildren<Highlight>()) highlight->HitFlash();
}

void ZorviHealth::Flinch() const {
    if (CanPlayDamageAnimation()) zorviCharacter->Parameter("Damage").Fire();
}

// Answers no while a state tagged Attack is playing, so that a blow does not cut the victim's own
// attack short. A body without an animator answers yes.
bool ZorviHealth::CanPlayDamageAnimation() const {
    const auto* animator = Object().GetInChildren<Animator>();
    return !animator || !animator->IsInTag("Attack");
}

void ZorviHealth::ShowBlow(const Blow& blow, const ZorviDamageOnTouch& volume) const {
    const Vec3 position = GetTransform().Position();
    // A blow that the protectors cut to 0 has lost its critical mark by now and falls through to
    // the harmless case.
    if (blow.isCritical) return PlayWithNumber(CriticalDamageFeedback, blow.damage, position);
    if (blow.damage > 0) return PlayWithNumber(damageFeedback, blow.damage, position);

    PlayWithNumber(harmlessHitFeedback, 0, position);
    const auto* attacker = volume.owner ? volume.owner->Get<ZorviHealth>() : nullptr;
    if (attacker && attacker->AttackMissFeedback) attacker->AttackMissFeedback->Play();
}

void ZorviHealth::Settle(int damage) {
    // Has to come before HP is written, because IsDead chooses the value: from 30 HP, a blow of 12
    // writes 18, and one of 45 writes 0 and not -15. Death handlers that run from here still read
    // the HP from before the blow.
    KillIfSpent();
    StatusManager& status = zorviCharacter->StatusManager();
    status.SetHP(IsDead() ? 0 : status.HP() - damage);
    Raise(zorviCharacter->RefreshPlayerInfoArea);
}

void ZorviHealth::PoisonDamage() {
    const int damage = PoisonTickDamage(zorviCharacter->StatusManager());
    // Leaves before any reaction, so a character too low for poison neither flashes nor shows a
    // number.
    if (damage == 0) return;
    LoseHP(damage, Vec3(0));
    React();
    Flinch();
    PlayWithNumber(PoisonDamageFeedback, damage, GetTransform().Position());
    Settle(damage);
}

void ZorviHealth::RecoveryBadStatus(BadStatusType type) {
    CureBadStatus(type, *zorviCharacter);
}

void ZorviHealth::HitEvent() const {
    // An attack or a dash that began in this frame must still reach the animator.
    if (!animatorSignal.IsPending()) animatorSignal.Fire(AnimatorAction::Hit, HIT_FROM_FRONT);
}

void ZorviHealth::DeathEvent() {
    if (zorviCharacter->IsEnemyCharacter()) {
        // The hero's recovery and experience are handed out before the death is announced.
        RewardTheVictor();
        Raise(GivePlayerExpEvent);
        Raise(EnemyDeathEvent);
    } else {
        // Stops the fallen hero from turning with the weapon; ReviveEvent switches it back on.
        Object().Require<OrientationAbility>().faceWeaponDirection = false;
        zorviCharacter->StatusManager().BadStatus.clear();
        Raise(PlayerDeathEvent);
    }
    animatorSignal.Fire(AnimatorAction::Death);
}

void ZorviHealth::RewardTheVictor() const {
    const EquipOptionManager& options = Hero().EquipManager.Weapon->EquipOptionManager;
    StatusManager& hero = *Hero().StatusManager;
    // A kill can land after the hero has fallen. Recovery would then raise the HP of a dead hero
    // above 0.
    if (hero.HP() == 0) return;
    hero.SetHP(hero.HP() + options.GetTotalRecoveryValueHP());
    hero.SetSP(hero.SP() + options.GetTotalRecoveryValueSP());
}

void ZorviHealth::ReviveEvent() {
    zorviCharacter->StatusManager().FullRecovery();
    if (zorviCharacter->IsPlayerCharacter()) {
        Object().Require<OrientationAbility>().faceWeaponDirection = true;
        Raise(zorviCharacter->RefreshPlayerInfoArea);
        immuneToDamage = true;
        // Cancels the timer of an earlier revival, which would otherwise end the new immunity too
        // soon.
        immunity.Kill();
        immunity = After(CO::IMMUNE_DAMAGE_SEC_WHEN_REVIVED, [this] { immuneToDamage = false; });
        animatorSignal.Fire(AnimatorAction::Revive);
    }
    if (ReviveCharacterFeedback) ReviveCharacterFeedback->Play();
}

void ZorviHealth::PlayerCharacterNatureRecovery() {
    // HP and SP keep separate timers, so both can come due in one frame, and each then raises its
    // own refresh.
    if (Tick(TimeElapsedLastRecoveryHP, DeltaTime(), CO::INTERVAL_SEC_NATURE_RECOVERY_HP)) {
        Hero().StatusManager->NatureRecoveryHP();
        Raise(zorviCharacter->RefreshPlayerInfoArea);
    }
    if (Tick(TimeElapsedLastRecoverySP, DeltaTime(), CO::INTERVAL_SEC_NATURE_RECOVERY_SP)) {
        Hero().StatusManager->NatureRecoverySP();
        Raise(zorviCharacter->RefreshPlayerInfoArea);
    }
}

}  // namespace zorvi
