#pragma once

#include <cstdint>

#include "framework/feedback/progress_bar.h"
#include "model/items/item_user.h"
#include "runtime/character/abilities/zorvi_character_handle_weapon.h"
#include "runtime/character/looks/modular_body.h"
#include "runtime/combat/zorvi_health.h"

namespace zorvi {

/// The body of the hero, of an enemy, or of a menu's preview of the hero. It is made from a template and then given
/// its role by exactly one of the three Init operations.
class ZorviCharacter : public Fighter, public ItemUser {
public:
    using Action = std::function<void()>;

    /// Enemy only: awards a kill's experience.
    std::function<void(int64_t exp)> GivePlayerEXP;
    /// Hero only.
    Action RefreshBadge;
    std::function<void(const AutoSkillInfo&)> ExecuteAutoSkill;
    /// The parent of the feedback players that skills and items name. It turns with the model.
    Ref<GameObject> TransformFeedbackRoot;

    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// A figure that neither moves nor makes a sound. It may be given another slot by calling this again.
    void InitPlayerCharacterOnCharacterDialog(zorvi::PlayerCharacter& playerCharacter, Action onReady = {});
    void InitPlayerCharacter(zorvi::PlayerCharacter& playerCharacter,
                             std::function<void(const AutoSkillInfo&)> executeAutoSkill, Action refreshPlayerInfoArea,
                             Action playerDeathEvent);
    /// `enemyCharacter` is this spawn's own clone, already scaled.
    void InitEnemyCharacter(std::shared_ptr<zorvi::EnemyCharacter> enemyCharacter, ZorviCharacter& playerZorviCharacter,
                            std::function<void(int64_t exp)> givePlayerEXP, Action enemyDeathEvent);

    ZorviHealth& Health() const { return *zorviHealth; }
    ZorviCharacterHandleWeapon& HandleWeapon() const { return *zorviCharacterHandleWeapon; }
    /// Throws for an enemy.
    ModularBody& Body() const { return Object().Require<ModularBody>(); }
    /// The player on that child of TransformFeedbackRoot, or null.
    FeedbackPlayer* FindFeedback(std::string_view name) const;

    // The hero and previews.
    void UpdateCharacterStyle();
    void ChangeVisibleEquip();
    /// Brings looks, pose, weapon, damage and attack speed in line with the equipment.
    void ChangeEquip();

    /// Runs the skill through the SkillCaster on this object. With `isContainDelay` the body is held while it does.
    /// `delaySec` becomes the cool-down.
    bool ExecuteSkill(const SkillInfo& skill, bool isContainDelay, float& delaySec);
    void UseItem(const ItemBase& item);
    /// Once for each level gained.
    void LevelUpProcess();

    bool PlayItemFeedback(const std::string& name) override;
    void RecoveryBadStatus(BadStatusType badStatus) override { zorviHealth->RecoveryBadStatus(badStatus); }

private:
    void TakeSlot(zorvi::PlayerCharacter& playerCharacter);
    void BindHeroStatus();
    void UpdateHP();
    void UpdateSP();
    Task InitPlayerCharacterEquip(Action onReady);
    void ChangeZorviWeaponSettings();
    /// Waits a frame, so that one refresh sees all of a change that raises several events.
    Task RefreshWeaponSoon();
    void OnEnemyWeaponChange();
    void OnEnemyDeath();
    void OnHitPlayerPhysicalAttack();
    void AdvanceBuffActiveTime(float seconds);

    Ref<FeedbackPlayer> LevelUpFeedback;
    Ref<ProgressBar> ProgressBarPlayerSP;
    Ref<ZorviHealth> zorviHealth;
    Ref<ZorviCharacterHandleWeapon> zorviCharacterHandleWeapon;
    float autoSkillIntervalSec = 0;
    float buffElapsedSec = 0;
};

}  // namespace zorvi
