#pragma once

#include "ui/common/player_info_area_manager.h"
#include "ui/dialogs/character_sheet/character_dialog_manager.h"
#include "ui/dialogs/departure/select_arena_dialog_manager.h"
#include "ui/dialogs/departure/select_dungeon_dialog_manager.h"
#include "ui/dialogs/growth/skill_tree_dialog_manager.h"
#include "ui/dialogs/growth/status_dialog_manager.h"
#include "ui/dialogs/help/help_dialog_manager.h"
#include "ui/dialogs/monster_book/monster_book_dialog_manager.h"
#include "ui/dialogs/network_error_dialog_manager.h"
#include "ui/dialogs/options/option_dialog_manager.h"
#include "ui/dialogs/presents/receive_item_dialog_manager.h"
#include "ui/dialogs/quests/quest_dialog_manager.h"
#include "ui/dialogs/shops/blacksmith_dialog_manager.h"
#include "ui/dialogs/shops/item_shop_dialog_manager.h"
#include "ui/dialogs/version_up_dialog_manager.h"

namespace zorvi {

/// The town, the hub between runs: it welcomes and heals the hero, and its buttons open the dialogs.
class HomeSceneManager : public ScreenBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void RefreshBadge();

private:
    // The menu: home_scene_menu.cpp.
    void BindMenu(Fields& fields);
    void AttachEvent();
    void OnClickButtonItem();
    void CallBackItemUse();
    void OnClickButtonQuitGame();
    void QuitGameProcess();

    /// Asks about the first thing that the hero has left undone, and at last opens the dungeon selection.
    void OnClickButtonDungeon(bool isWeaponChecked, bool isShortcutChecked);

    void FillScreenBlack(bool isFill);
    void ContinuePlayingProcess();
    void NormalInitProcess();
    /// Once the town is up, in the order the menu lists them, so that no first opening stalls.
    Task PrepareMenuDialogs();
    void WelcomeBack();
    void GiveInitialEquip();
    void PlayerCharacterRecoveryProcess();

    Ref<Canvas> canvasDialog;
    Ref<GameObject> imageInitScreen;
    Ref<PlayerInfoAreaManager> playerInfoAreaManager;
    Ref<VersionUpDialogManager> versionUpDialogManager;
    Ref<NetworkErrorDialogManager> networkErrorDialogManager;
    Ref<GameObject> imageBadgeStatusPoint, imageBadgeSkillPoint, imageBadgeCompletedQuestCount;

    Ref<Button> buttonDungeon, buttonArena;
    Ref<SelectDungeonDialogManager> selectDungeonDialogManager;
    Ref<SelectArenaDialogManager> selectArenaDialogManager;

    Ref<Button> buttonCharacter, buttonItem, buttonBlacksmith, buttonShop;
    Ref<CharacterDialogManager> characterDialogManager;
    Ref<ItemListDialogManager> itemListDialogManager;
    Ref<BlacksmithDialogManager> blacksmithDialogManager;
    Ref<ItemShopDialogManager> itemShopDialogManager;

    Ref<Button> buttonStatus, buttonSkill, buttonQuest, buttonMonsterBook;
    Ref<StatusDialogManager> statusDialogManager;
    Ref<SkillTreeDialogManager> skillTreeDialogManager;
    Ref<QuestDialogManager> questDialogManager;
    Ref<MonsterBookDialogManager> monsterBookDialogManager;
    Ref<ReceiveItemDialogManager> presentItemDialogManager;

    Ref<Button> buttonOption, buttonHelp, buttonQuitGame;
    Ref<OptionDialogManager> optionDialogManager;
    Ref<HelpDialogManager> helpDialogManager;
};

}  // namespace zorvi
