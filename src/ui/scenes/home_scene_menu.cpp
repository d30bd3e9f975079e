/*
 * Ties the town's menu buttons to their dialogs. Most clicks open a dialog directly; the dungeon,
 * item and quit buttons go through a handler, since more has to be decided or set first. The
 * status, skill and quest dialogs can change what the badges count, so they refresh the badges
 * when they close.
 */
#include "ui/scenes/home_scene_manager.h"
#include "ui/scenes/zorvi_scene_loading_manager.h"

namespace zorvi {

void HomeSceneManager::BindMenu(Fields& fields) {
    BIND(fields, buttonDungeon, buttonArena, selectDungeonDialogManager, selectArenaDialogManager);

    BIND(fields, buttonCharacter, buttonItem, buttonBlacksmith, buttonShop);
    BIND(fields, characterDialogManager, itemListDialogManager, blacksmithDialogManager, itemShopDialogManager);

    BIND(fields, buttonStatus, buttonSkill, buttonQuest, buttonMonsterBook);
    BIND(fields, statusDialogManager, skillTreeDialogManager, questDialogManager, monsterBookDialogManager);
    // No button opens this one: WelcomeBack does, on entering the town.
    BIND(fields, presentItemDialogManager);

    BIND(fields, buttonOption, buttonHelp, buttonQuitGame, optionDialogManager, helpDialogManager);
}

// Handlers are added, not replaced, so this must run once for each scene, as OnStart does; a
// second run would answer every click twice.
void HomeSceneManager::AttachEvent() {
    // Setting out.
    buttonDungeon->onClick.Add([this] { OnClickButtonDungeon(false, false); });
    buttonArena->onClick.Add([this] { selectArenaDialogManager->ShowDialog(); });

    // Belongings.
    buttonCharacter->onClick.Add([this] {
        // The close callback is empty: unlike the dungeon, the town has no shortcut buttons to set
        // up again.
        characterDialogManager->ShowDialog(PlayerCharacter().ShortcutManager.SkillShortcutPagePos, {}, false);
    });
    buttonItem->onClick.Add([this] { OnClickButtonItem(); });
    buttonBlacksmith->onClick.Add([this] { blacksmithDialogManager->ShowDialog(); });
    buttonShop->onClick.Add([this] { itemShopDialogManager->ShowDialog(); });

    // Growth and records.
    buttonStatus->onClick.Add([this] { statusDialogManager->ShowDialog([this] { RefreshBadge(); }); });
    buttonSkill->onClick.Add(
        [this] { skillTreeDialogManager->ShowDialog(SkillDialogMode::SkillTree, [this] { RefreshBadge(); }); });
    buttonQuest->onClick.Add([this] { questDialogManager->ShowDialog([this] { RefreshBadge(); }); });
    buttonMonsterBook->onClick.Add([this] { monsterBookDialogManager->ShowDialog(); });

    // The game itself.
    buttonOption->onClick.Add(
        [this] { optionDialogManager->ShowDialog([this] { playerInfoAreaManager->RefreshPlayerInfoArea(); }); });
    buttonHelp->onClick.Add([this] { helpDialogManager->ShowDialog(HelpContents::AboutElement); });
    buttonQuitGame->onClick.Add([this] { OnClickButtonQuitGame(); });
}

void HomeSceneManager::OnClickButtonItem() {
    // The same dialog uses items in the dungeon. Here the callback ignores which item was picked
    // and only tells the player that it can't be used.
    itemListDialogManager->useItem = [this](const ItemBase&) { CallBackItemUse(); };
    itemListDialogManager->ShowDialog(ItemDialogMode::OwnItemList, {}, ItemType::General);
}

void HomeSceneManager::CallBackItemUse() {
    Tell(KEY::MSG_ERROR_CAN_NOT_USE_ITEM);
}

void HomeSceneManager::OnClickButtonQuitGame() {
    Ask(KEY::MSG_CONFIRM_QUIT_GAME, [this] { QuitGameProcess(); });
}

// Quitting leads back to the title scene; the program itself keeps running.
void HomeSceneManager::QuitGameProcess() {
    ZorviSceneLoadingManager::LoadScene(GetWorld(), "TopScene");
}

}  // namespace zorvi
