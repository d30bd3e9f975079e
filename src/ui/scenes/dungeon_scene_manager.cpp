/*
 * Sets up the dungeon's HUD and keeps it in step with the player's state. OnStart does what needs
 * no hero, then starts a task that waits for the hero, hooks up the callbacks for badges and
 * equipment, restores the buff icons and runs the tutorial if it is still due. Later changes of
 * equipment arrive through those callbacks, which cancel the skills that no longer fit.
 */
#include "ui/scenes/dungeon_scene_manager.h"

#include "engine/scene/world.h"
#include "ui/common/safe_area.h"

namespace zorvi {
namespace {

constexpr float TUTORIAL_DELAY_SEC = 3;
constexpr float TUTORIAL_GAP_SEC = 1;
constexpr std::array TUTORIAL{KEY::MSG_TEMPLATE_TUTORIAL_DUNGEON_1, KEY::MSG_TEMPLATE_TUTORIAL_DUNGEON_2,
                              KEY::MSG_TEMPLATE_TUTORIAL_DUNGEON_3};

// The badge must have a Text among its children. At 0 the whole badge is hidden.
void ShowCount(GameObject& badge, int count) {
    badge.GetInChildren<Text>()->SetText(std::to_string(count));
    badge.SetActive(count > 0);
}

}  // namespace

void DungeonSceneManager::Describe(Fields& fields) {
    BIND(fields, canvasDialog, imageBG, mainCamera, zorviLevelManager, playerInfoAreaManager, popupManager);
    BIND(fields, RightHanderArea, LeftHanderArea, attackControls, itemShortcuts, skillShortcuts, buffIconArea);
    BIND(fields, imageBadgeStatusPoint, imageBadgeSkillPoint);
    BindMenu(fields);
}

void DungeonSceneManager::OnStart() {
    LowerBelowNotch(*canvasDialog, "TopObjectArea");
    RaiseAboveBottomBar(*canvasDialog, "BottomObjectArea");
    AttachEvent();
    attackControls->RefreshWeapon();
    itemShortcuts->InitButtonItemShortcut();
    skillShortcuts->InitButtonSkillShortcut();
    RefreshUseShortcutHanderArea();
    ReflectDungeonButtonInfoToAllButton();
    playerInfoAreaManager->RefreshPlayerInfoArea(nullptr, false);
    RefreshBadge();
    PlayerCharacter().ShortcutManager.RefreshItemShortcutProcess =
        Guard([this] { itemShortcuts->InitButtonItemShortcut(); });
    // The hero may not have been spawned yet, so whatever needs it is left to this task and
    // OnStart goes on without waiting.
    StartTask(InitProcessAfterDungeonGenerate());
    zorviLevelManager->PlayDungeonBGM();
    AudioManager::Instance(*this)->ChangeSEPlayState(!Game().ConfigManager().IsUseSound);
}

void DungeonSceneManager::RefreshBadge() {
    ShowCount(*imageBadgeStatusPoint, PlayerCharacter().StatusManager->RemainingStatusPoint);
    ShowCount(*imageBadgeSkillPoint, PlayerCharacter().SkillManager.RemainingSkillPoint);
}

void DungeonSceneManager::RefreshUseShortcutHanderArea() {
    const bool isLeftHander = Game().ConfigManager().IsUseLeftHander;
    RightHanderArea->Object().SetActive(!isLeftHander);
    LeftHanderArea->Object().SetActive(isLeftHander);
}

void DungeonSceneManager::ReflectDungeonButtonInfoToAllButton() {
    // Both hands are placed, the hidden one too, so a later switch of hands needs only
    // RefreshUseShortcutHanderArea.
    RightHanderArea->ReflectDungeonButtonInfo(Game().DungeonButtonInfoManager());
    LeftHanderArea->ReflectDungeonButtonInfo(Game().DungeonButtonInfoManager());
}

// Every frame, since a window can be resized. Nothing is then drawn only to be hidden by the side bars.
void DungeonSceneManager::FitCameraToCanvas() {
    // The viewport takes the full height and the band's proportions, centred. For a band of 500 by
    // 1000 on a screen of 1000 by 800, the width is 500 * 800 / 1000 = 400, so share is 0.4 and
    // the left edge lies at 0.3. The band's height and the screen's width must not be 0.
    const Vec2 band = imageBG->Size(), screen = GetWorld().screenSize;
    const float share = (band.x * screen.y / band.y) / screen.x;
    mainCamera->viewport = {(1 - share) * 0.5f, 0, share, 1};
}

Task DungeonSceneManager::InitProcessAfterDungeonGenerate() {
    co_await Until([this] { return zorviLevelManager->PlayerZorviCharacter() != nullptr; });
    // This callback sits on the hero itself, so it cannot be set before the wait above has ended.
    zorviLevelManager->PlayerZorviCharacter()->RefreshBadge = Guard([this] { RefreshBadge(); });
    EquipManager& equipment = PlayerCharacter().EquipManager;
    equipment.UpdateBuffWhenChangeWeapon =
        Guard([this](ItemWeaponType type) { UpdateBuffWhenChangeWeaponEvent(type); });
    equipment.UpdateBuffWhenChangeProtector =
        Guard([this](ItemProtectorType type) { UpdateBuffWhenChangeProtectorEvent(type); });
    // Buffs may already be running when the scene starts, and this gives them their icons.
    buffIconArea->AddRunningBuffIcons();
    PlayerCharacter().SkillManager.UpdateExecuteBuffSkillContents();
    if (!Game().TutorialManager().IsReceivedBasicOperatingInstructions) co_await ShowTutorial();
}

Task DungeonSceneManager::ShowTutorial() {
    float wait = TUTORIAL_DELAY_SEC;
    for (const KEY message : TUTORIAL) {
        co_await Seconds(wait);
        popupManager->Popup(Texts().Get(message), PopupType::MessageCenter, TutorialManager::MessageDisplaySec);
        // The first message waits 3 seconds; later ones wait until the one before has had its
        // time, plus a second. If MessageDisplaySec were 5, they would appear at 3, 9 and 15
        // seconds.
        wait = TutorialManager::MessageDisplaySec + TUTORIAL_GAP_SEC;
    }
    // Set only after the last message has popped up. If the task ends earlier, the flag stays
    // unset and the messages start over in a later dungeon.
    Game().TutorialManager().IsReceivedBasicOperatingInstructions = true;
    Game().Save(SavePoint::Tutorial);
}

void DungeonSceneManager::UpdateBuffWhenChangeWeaponEvent(ItemWeaponType weaponType) {
    // The attack button shows the weapon in hand, so it is refreshed here; a change of protector
    // has no such step.
    attackControls->RefreshWeapon();
    CancelSkills(PlayerCharacter().SkillManager.GetRemoveSkillInfoListWhenUnequip(weaponType));
}

void DungeonSceneManager::UpdateBuffWhenChangeProtectorEvent(ItemProtectorType protectorType) {
    CancelSkills(PlayerCharacter().SkillManager.GetRemoveClassNameListWhenUnequip(protectorType));
}

// Buffs are found by class name and icons by skill ID, hence the two lists. Both steps are needed,
// or an icon would outlast its buff or a buff its icon.
void DungeonSceneManager::CancelSkills(const SkillsToCancel& skills) {
    PlayerCharacter().BuffManager.RemoveBuffFromSourceIDList(skills.classNames);
    buffIconArea->RemoveBuffIconFromBuffIconArea(skills.skillIDs);
}

}  // namespace zorvi
