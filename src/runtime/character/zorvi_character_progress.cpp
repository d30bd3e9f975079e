// What a ZorviCharacter does between blows: skills, items, kills, levels and buffs.

#include "engine/scene/world.h"
#include "foundation/zorvi_util.h"
#include "model/event.h"
#include "model/skills/skill_caster.h"
#include "model/zorvi_game_manager.h"
#include "runtime/character/kill_reward.h"
#include "runtime/character/zorvi_character.h"

namespace zorvi {
namespace {

// Loaded into autoSkillIntervalSec when a hit rolls for an auto skill. Hits that land while that
// is above 0 do not roll.
constexpr float AUTO_SKILL_LOCK_SEC = 0.2f;
constexpr float BUFF_TICK_SEC = 1;
constexpr float WALK_SPEED = 6;
constexpr float QUICK_WALK_SPEED = 7.8f;

/// A walk speed that is neither of the two is left alone.
void FollowMoveSpeedBuff(MovementAbility& movement, bool hasBuff) {
    // The speed to replace is the one that belongs to the opposite state, which makes repeated
    // calls harmless: with the buff, 6 becomes 7.8, and the next call finds 7.8 instead of 6 and
    // changes nothing.
    const float from = hasBuff ? WALK_SPEED : QUICK_WALK_SPEED;
    if (std::abs(movement.walkSpeed - from) < 1e-5f) movement.SetWalkSpeed(hasBuff ? QUICK_WALK_SPEED : WALK_SPEED);
}

// Each protector reckons its cut on the full delay, not on what the others left, so their order
// does not matter. Cuts of 2 and 3 from 10 seconds leave 5; cuts of 12 in all leave 0.
float CoolDownSec(const SkillInfo& skill, const EquipManager& equipment) {
    const float delaySec = skill.GetSkillDelaySec();
    float cut = 0;
    for (const ItemProtector* protector : equipment.Protectors())
        cut += protector->EquipOptionManager.GetTotalDelayCutSec(delaySec);
    return std::max(delaySec - cut, 0.0f);
}

}  // namespace

// The hold is set up before the skill runs and ends by timer, whatever Execute answers. The
// cool-down is likewise written on success and failure alike, so the caller has to look at the
// result.
bool ZorviCharacter::ExecuteSkill(const SkillInfo& skill, bool isContainDelay, float& delaySec) {
    if (isContainDelay) {
        Object().Require<OrientationAbility>().SnapToAim();
        Freeze();
        After(skill.GetSkillExecuteSec(), [this] { UnFreeze(); });
    }
    const bool result = skill.Execute(&Object().Require<SkillCaster>());
    PlayerCharacter->SkillManager.UpdateExecuteBuffSkillContents();
    delaySec = CoolDownSec(skill, PlayerCharacter->EquipManager);
    return result;
}

void ZorviCharacter::UseItem(const ItemBase& item) {
    PlayerCharacter->ItemManager.UseItem(item, PlayerCharacter->BuffManager, this);
}

bool ZorviCharacter::PlayItemFeedback(const std::string& name) {
    FeedbackPlayer* feedback = FindFeedback(name);
    if (feedback) feedback->Play();
    return feedback != nullptr;
}

void ZorviCharacter::LevelUpProcess() {
    // A kill can still land after the hero has fallen, and must not fill a corpse's HP.
    if (!zorviHealth->IsDead()) StatusManager().FullRecovery();
    if (LevelUpFeedback) LevelUpFeedback->Play();
    Raise(RefreshPlayerInfoArea);
    Raise(RefreshBadge);
}

void ZorviCharacter::OnEnemyDeath() {
    Raise(GivePlayerEXP, StatusManager().Exp());
    PayKillReward(Object(), *EnemyCharacter, ZorviGameManager::Of(*this).CurrentPlayerCharacter());
}

void ZorviCharacter::OnHitPlayerPhysicalAttack() {
    // This copy of the pointer keeps the weapon, and with it the entry handed to the callback by
    // reference, alive even if the callback changes the equipment.
    const std::shared_ptr<ItemWeapon> weapon = PlayerCharacter->EquipManager.Weapon;
    if (autoSkillIntervalSec > 0 || !weapon->HasAutoSkill()) return;
    // Set before the rolls, so a hit on which no skill comes up uses the interval too. The entries
    // are tried in list order and the first success ends the loop, so one hit starts at most one
    // skill.
    autoSkillIntervalSec = AUTO_SKILL_LOCK_SEC;
    for (const AutoSkillInfo& autoSkill : weapon->AutoSkillInfoList)
        if (ZorviUtil::IsHit(GetWorld().random, autoSkill.ActivatePercent)) return Raise(ExecuteAutoSkill, autoSkill);
}

void ZorviCharacter::AdvanceBuffActiveTime(float seconds) {
    buffElapsedSec += seconds;
    if (buffElapsedSec < BUFF_TICK_SEC) return;
    BuffInfoManager& buffs = PlayerCharacter->BuffManager;
    // Hands over all the time gathered, not a flat second: 0.99 plus a frame of 0.03 passes on
    // 1.02 and starts again from 0.
    if (buffs.AdvanceBuffActiveTime(std::exchange(buffElapsedSec, 0.0f)))
        PlayerCharacter->SkillManager.UpdateExecuteBuffSkillContents();
    FollowMoveSpeedBuff(Object().Require<MovementAbility>(), buffs.HasMoveSpeedBuff());
}

}  // namespace zorvi
