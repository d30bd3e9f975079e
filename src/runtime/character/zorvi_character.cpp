/*
 * Ties a body in the scene to the record of a hero or an enemy and keeps the two in step. One of
 * the three Init functions is called after the spawn: for a menu preview, for the hero in a
 * dungeon, or for an enemy. They store the record first, then bind its events to this body, so
 * that later changes of HP, SP, attack or equipment reach the health, the bars and the weapon. For
 * a hero, changes of equipment go through ChangeEquip, and the weapon's numbers follow a frame
 * later in RefreshWeaponSoon. For an enemy they are set when its weapon changes.
 */
#include "runtime/character/zorvi_character.h"

#include "engine/physics/collider.h"
#include "engine/render/highlight.h"
#include "engine/scene/world.h"
#include "framework/characters/player_roster.h"
#include "framework/game_events.h"
#include "model/event.h"
#include "runtime/character/enemy_setup.h"
#include "runtime/character/looks/weapon_pose.h"
#include "runtime/character/weapon_settings.h"

namespace zorvi {

void ZorviCharacter::Describe(Fields& fields) {
    Fighter::Describe(fields);
    FIELDS(fields, TransformFeedbackRoot, LevelUpFeedback);
    zorviHealth = &fields.Resolve<ZorviHealth>(".");
    zorviCharacterHandleWeapon = &fields.Resolve<ZorviCharacterHandleWeapon>(".");
}

void ZorviCharacter::OnUpdate() {
    Fighter::OnUpdate();
    // The countdown can stop a little below zero: 0.01 s left and a frame of 0.016 s give -0.006,
    // and it then stays there.
    if (autoSkillIntervalSec > 0) autoSkillIntervalSec -= DeltaTime();
    // A preview shares its slot with the hero, so if it advanced the buffs too, they would run out
    // too early.
    if (IsInDungeonPlayerCharacter) AdvanceBuffActiveTime(DeltaTime());
}

void ZorviCharacter::OnDestroy() {
    // Without a record there is nothing to unbind, and StatusManager() would throw.
    if (!IsInitStatusManager()) return;
    // A preview in the dungeon shares its slot with the hero, whose bindings have to outlast it.
    if (IsPlayerCharacter() && !IsInDungeonPlayerCharacter) return;
    zorvi::StatusManager& status = StatusManager();
    // These handlers act on this body, while the record may live longer than it, so they are
    // removed here.
    status.UpdateHPEvent = status.UpdateSPEvent = status.UpdateAtkEvent = status.UpdateAspdEvent = nullptr;
    if (PlayerCharacter) PlayerCharacter->EquipManager.ClearEvents();
}

void ZorviCharacter::InitPlayerCharacterOnCharacterDialog(zorvi::PlayerCharacter& playerCharacter, Action onReady) {
    IsInDungeonPlayerCharacter = false;
    TakeSlot(playerCharacter);
    // The preview is only looked at, so movement, collision and weapon use are switched off. Parts
    // that the body does not have come back as null and are skipped.
    for (Component* part : std::initializer_list<Component*>{
             &Motor(), Object().Get<Collider>(), Object().Get<OrientationAbility>(), Object().Get<MovementAbility>(),
             Object().GetInChildren<Highlight>(), zorviCharacterHandleWeapon})
        if (part) part->SetEnabled(false);
    TransformFeedbackRoot->SetActive(false);
    // Hides the attachment of the weapon logic. The weapon seen in the preview is a part of the
    // modular body, which ShowEquipment switches.
    zorviCharacterHandleWeapon->weaponAttachment->SetActive(false);
    for (ProgressBar* bar : Object().GetAllInChildren<ProgressBar>()) bar->Object().SetActive(false);

    playerCharacter.EquipManager.CharacterDialogCharacterChangeEquipEvent = Guard([this] { ChangeEquip(); });
    // onReady is raised once the equipment is on, which may be some frames after this function
    // returns.
    StartTask(InitPlayerCharacterEquip(std::move(onReady)));
}

void ZorviCharacter::InitPlayerCharacter(zorvi::PlayerCharacter& playerCharacter,
                                         std::function<void(const AutoSkillInfo&)> executeAutoSkill,
                                         Action refreshPlayerInfoArea, Action playerDeathEvent) {
    // OnUpdate reads this flag to run the buffs, and OnDestroy to decide whether the slot's
    // bindings are this body's to clear.
    IsInDungeonPlayerCharacter = true;
    TakeSlot(playerCharacter);
    ExecuteAutoSkill = std::move(executeAutoSkill);
    RefreshPlayerInfoArea = std::move(refreshPlayerInfoArea);
    zorviHealth->PlayerDeathEvent = std::move(playerDeathEvent);
    BindHeroStatus();
    playerCharacter.EquipManager.DungeonCharacterChangeEquipEvent = Guard([this] { ChangeEquip(); });
    StartTask(InitPlayerCharacterEquip({}));
    // Only in a dungeon does it stand on the ring that tells it in a crowd.
    if (GameObject* ring = Object().FindChild("HeroRing")) ring->SetActive(true);

    // The hero joins the roster before the event goes out, so a listener can already find it
    // there. The equipment may still be missing at that point, as its task waits for the weapon
    // ability.
    GetWorld().GetOrEmplace<PlayerRoster>().Add(*this);
    GetWorld().events.Publish(SpawnComplete{});
}

void ZorviCharacter::InitEnemyCharacter(std::shared_ptr<zorvi::EnemyCharacter> enemyCharacter,
                                        ZorviCharacter& playerZorviCharacter,
                                        std::function<void(int64_t exp)> givePlayerEXP, Action enemyDeathEvent) {
    // Comes first because StatusManager(), used below, throws until the record is set.
    EnemyCharacter = std::move(enemyCharacter);
    GivePlayerEXP = std::move(givePlayerEXP);
    zorviHealth->GivePlayerExpEvent = [this] { OnEnemyDeath(); };
    zorviHealth->EnemyDeathEvent = std::move(enemyDeathEvent);
    // The callback acts on the hero and not on this enemy, so it is guarded by the hero's
    // component.
    zorviHealth->PlayerPhysicalAttackHitEvent =
        playerZorviCharacter.Guard([hero = &playerZorviCharacter] { hero->OnHitPlayerPhysicalAttack(); });
    StatusManager().UpdateHPEvent = Guard([this] { UpdateHP(); });
    zorviHealth->SetCharacterInfo(StatusManager());

    // Reads the difficulty from the hero's slot, so the hero has to be initialised before its
    // enemies.
    SetUpEnemy(Object(), *EnemyCharacter, playerZorviCharacter.PlayerCharacter->SelectDifficulty);
    zorviCharacterHandleWeapon->onWeaponChange = [this] { OnEnemyWeaponChange(); };
}

// The order matters: the style is shown through the part lists and read from the stored slot, so
// both have to be there first. shared_from_this() needs a slot that a shared_ptr already owns.
void ZorviCharacter::TakeSlot(zorvi::PlayerCharacter& playerCharacter) {
    Body().BuildCharacterPartsList();
    PlayerCharacter = playerCharacter.shared_from_this();
    UpdateCharacterStyle();
}

void ZorviCharacter::BindHeroStatus() {
    zorvi::StatusManager& status = StatusManager();
    if (const GameObject* bar = Object().FindChild("SPBar")) ProgressBarPlayerSP = bar->Get<ProgressBar>();
    // The SP bar is optional. UpdateSP uses it without a check, so the event is bound only when
    // there is one; the direct call fills the bar before the first change.
    if (ProgressBarPlayerSP) {
        UpdateSP();
        status.UpdateSPEvent = Guard([this] { UpdateSP(); });
    }
    zorviHealth->SetCharacterInfo(status);
    status.UpdateHPEvent = Guard([this] { UpdateHP(); });
    // Attack and attack speed share one handler, since the refresh writes both into the weapon
    // anyway.
    status.UpdateAtkEvent = status.UpdateAspdEvent = Guard([this] { StartTask(RefreshWeaponSoon()); });
}

void ZorviCharacter::UpdateHP() {
    // The maximum is stored first, so that it is in place when SetHealth runs, for example after a
    // level up raised both values.
    zorviHealth->maximumHealth = static_cast<float>(StatusManager().MaxHPwithAddition());
    zorviHealth->SetHealth(static_cast<float>(StatusManager().HP()));
}

void ZorviCharacter::UpdateSP() {
    const zorvi::StatusManager& status = StatusManager();
    ProgressBarPlayerSP->SetValue(static_cast<float>(status.SP()), 0, static_cast<float>(status.MaxSPwithAddition()));
}

// Gives null when there is no feedback root or no child of that name, so the caller has to check
// the result.
FeedbackPlayer* ZorviCharacter::FindFeedback(std::string_view name) const {
    const GameObject* child = TransformFeedbackRoot ? TransformFeedbackRoot->FindChild(name) : nullptr;
    return child ? child->Get<FeedbackPlayer>() : nullptr;
}

void ZorviCharacter::UpdateCharacterStyle() {
    Body().ShowStyle(*PlayerCharacter);
}

void ZorviCharacter::ChangeVisibleEquip() {
    Body().ShowEquipment(WornModels::Of(PlayerCharacter->EquipManager), PlayerCharacter->GenderType);
}

Task ZorviCharacter::InitPlayerCharacterEquip(Action onReady) {
    // ChangeEquip takes up a weapon at once, which needs the weapon ability to be initialised.
    co_await Until([this] { return zorviCharacterHandleWeapon->IsInitialized; });
    ChangeEquip();
    Raise(onReady);
}

// Applies the whole equipment again, whichever item changed. The models are switched before
// SetWeaponIK, which looks for the weapon that shows. Damage and speed are left to the task at the
// end.
void ZorviCharacter::ChangeEquip() {
    const EquipManager& equipment = PlayerCharacter->EquipManager;
    ChangeVisibleEquip();
    ChangeCharacterAnimatorSettings(*this, *equipment.Weapon, *equipment.Shield);
    ChangeZorviWeaponSettings();
    Body().SetWeaponIK();
    StartTask(RefreshWeaponSoon());
}

// The weapon logic depends on the item and on the number of combo blows learned, so a new combo
// skill means another template for the same item.
void ZorviCharacter::ChangeZorviWeaponSettings() {
    const ItemWeapon& item = *PlayerCharacter->EquipManager.Weapon;
    const int comboCount = PlayerCharacter->SkillManager.GetComboCount();
    zorviCharacterHandleWeapon->ChangeWeapon(item.GetWeaponLogicTemplatePath(comboCount), item.GetModelTemplateName());
    const std::string& name = zorviCharacterHandleWeapon->CurrentWeapon()->weaponName;
    // RefreshWeaponSoon compares the same two names to see whether the weapon is up to date. If
    // they could differ here, it would take the weapon up anew at each refresh.
    if (name != item.GetWeaponLogicTemplateName(comboCount)) throw std::runtime_error("Invalid WeaponName -> " + name);
}

Task ZorviCharacter::RefreshWeaponSoon() {
    // The stats are read after the wait, so changes made later in the same frame are included.
    // Several tasks may be waiting at once; each writes the current values, so repeating the work
    // does not add anything up.
    co_await NextFrame();
    // A combo may have been learned since the weapon was taken up.
    const int comboCount = PlayerCharacter->SkillManager.GetComboCount();
    const Weapon* held = zorviCharacterHandleWeapon->CurrentWeapon();
    if (!held || held->weaponName != PlayerCharacter->EquipManager.Weapon->GetWeaponLogicTemplateName(comboCount))
        ChangeZorviWeaponSettings();

    // Fetched again because ChangeZorviWeaponSettings may just have replaced the weapon in held.
    Weapon& weapon = *zorviCharacterHandleWeapon->CurrentWeapon();
    UpdateWeaponDamageOnTouch(weapon, *PlayerCharacter);
    UpdateWeaponASPD(weapon, StatusManager());
}

// Enemies get no attack speed update: the time between uses comes from their weapon row. A change
// can also leave the hand empty, and then there is nothing to set.
void ZorviCharacter::OnEnemyWeaponChange() {
    Weapon* weapon = zorviCharacterHandleWeapon->CurrentWeapon();
    if (!weapon) return;
    UpdateWeaponDamageOnTouch(*weapon, *EnemyCharacter);
    UpdateEnemyWeaponSetting(*weapon, *EnemyCharacter, zorviCharacterHandleWeapon->projectileSpawn);
}

}  // namespace zorvi
