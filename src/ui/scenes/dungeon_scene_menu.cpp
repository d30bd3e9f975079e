// The menu buttons of the dungeon's HUD, and what follows when their dialogs close.

#include "engine/scene/world.h"
#include "ui/scenes/dungeon_scene_manager.h"
#include "ui/scenes/zorvi_scene_loading_manager.h"

namespace zorvi {

// AttachEvent and the handlers below go through these references without a null check, so a button
// or dialog that they use must be bound here as well.
void DungeonSceneManager::BindMenu(Fields& fields) {
    BIND(fields, buttonCharacter, buttonItem, characterDialogManager, itemListDialogManager);

    BIND(fields, buttonStatus, buttonSkill);
    BIND(fields, statusDialogManager, skillTreeDialogManager);

    BIND(fields, buttonPause, buttonHelp, pauseDialogManager, helpDialogManager);
}

void DungeonSceneManager::AttachEvent() {
    // Belongings.
    buttonCharacter->onClick.Add([this] { OnClickButtonCharacter(); });
    buttonItem->onClick.Add([this] { OnClickButtonItem(); });

    // Growth.
    buttonStatus->onClick.Add([this] { statusDialogManager->ShowDialog([this] { CloseStatusDialog(); }); });
    buttonSkill->onClick.Add(
        [this] { skillTreeDialogManager->ShowDialog(SkillDialogMode::SkillTree, [this] { CloseSkillTreeDialog(); }); });

    // The game itself.
    buttonPause->onClick.Add([this] { OnClickButtonPause(); });
    buttonHelp->onClick.Add([this] { helpDialogManager->ShowDialog(HelpContents::AboutElement); });
}

// Time stops before the dialog opens. The dialog gets two callbacks, ClosePauseDialog and
// BackToTown, and each sets the scale back to 1; a further way out of the pause would have to do
// so too, or the dungeon would stay frozen.
void DungeonSceneManager::OnClickButtonPause() {
    GetWorld().time.scale = 0;
    pauseDialogManager->ShowDialog([this] { ClosePauseDialog(); }, [this] { BackToTown(); });
}

void DungeonSceneManager::ClosePauseDialog() {
    RefreshUseShortcutHanderArea();
    ReflectDungeonButtonInfoToAllButton();
    GetWorld().time.scale = 1;
}

void DungeonSceneManager::BackToTown() {
    GetWorld().time.scale = 1;
    // The save comes before LoadScene because the dungeon's scene ends before the next frame.
    Game().Save(SavePoint::Town);
    AudioManager::Instance(*this)->StopRepeatSound();
    ZorviSceneLoadingManager::LoadScene(GetWorld(), "HomeScene");
}

void DungeonSceneManager::OnClickButtonItem() {
    const auto onClose = [this] { CloseItemListDialog(); };
    // Set at each click, before the dialog shows, so that an item used from the list comes back to
    // this scene's own CallBackItemUse.
    itemListDialogManager->useItem = [this](const ItemBase& item) { CallBackItemUse(item); };
    itemListDialogManager->ShowDialog(ItemDialogMode::OwnItemList, onClose, ItemType::General);
}

void DungeonSceneManager::OnClickButtonCharacter() {
    const auto onClose = [this] { CloseCharacterDialog(); };
    characterDialogManager->ShowDialog(PlayerCharacter().ShortcutManager.SkillShortcutPagePos, onClose, true);
}

// The close callback says nothing of what was changed in the dialog, so both rows of shortcuts are
// set up again each time.
void DungeonSceneManager::CloseCharacterDialog() {
    itemShortcuts->InitButtonItemShortcut();
    skillShortcuts->InitButtonSkillShortcut();
}

void DungeonSceneManager::CloseSkillTreeDialog() {
    // The clearing goes first, so that the buttons are then set up from shortcuts that no longer
    // hold unlearned skills.
    skillShortcuts->ClearUnlearnedSkills();
    skillShortcuts->InitButtonSkillShortcut();
    RefreshBadge();
}

}  // namespace zorvi
