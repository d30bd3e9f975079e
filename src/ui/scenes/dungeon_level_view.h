/*
 * Implements the LevelView interface on top of the dungeon's widgets, so that level code can drive
 * them without knowing them. Calls go one way, from the level to a bound component, and the view
 * holds no state besides those references. Answers come back through the callbacks passed in, or
 * through the task that ShowDungeonTitle returns.
 */
#pragma once

#include "runtime/level/level_view.h"
#include "ui/common/player_info_area_manager.h"
#include "ui/dialogs/network_error_dialog_manager.h"
#include "ui/dialogs/run_ends/game_clear_dialog_manager.h"
#include "ui/dialogs/run_ends/game_over_dialog_manager.h"
#include "ui/hud/dungeon_title_manager.h"
#include "ui/hud/skill_shortcuts.h"

namespace zorvi {

/// Hands what the floor driver asks for to the part of the dungeon's interface that does it.
class DungeonLevelView : public LevelView {
public:
    void Describe(Fields& fields) override;

    Task ShowDungeonTitle(std::string name, std::string floorNo) override;
    // False picks the gradual closing, which runs as a task of the title manager; this call
    // returns without waiting for it.
    void CloseDungeonTitle() override { dungeonTitleManager->CloseDungeonTitleDialog(false); }
    void CheckNetwork(Action connected, Action notConnected) override;

    void SetDungeonCaption(const std::string& caption) override { textDungeonInfo->SetText(caption); }
    void ShowMiniMap(bool isShown) override { miniMapArea->SetActive(isShown); }
    // Switching the object is enough for a FrameBloodManager on it, which starts its throb in
    // OnEnable and kills it in OnDisable.
    void ShowBloodFrame(bool isShown) override { imageBloodFrame->SetActive(isShown); }
    void RefreshPlayerInfoArea() override { playerInfoAreaManager->RefreshPlayerInfoArea(); }

    void PopupTop(const std::string& message) override { popupManager->Popup(message, PopupType::MessageTop); }
    void PopupCenter(const std::string& message) override { popupManager->Popup(message, PopupType::MessageCenter); }

    // Does nothing if the hero is missing or dead, or if the player's SkillManager does not know
    // the skill's ID.
    void ExecuteAutoSkill(const AutoSkillInfo& autoSkill) override { skillShortcuts->ExecuteAutoSkill(autoSkill); }
    void RemoveAllBuffIconFromBuffIconArea() override { buffIconArea->RemoveAllBuffIconFromBuffIconArea(); }

    void ShowGameOver(Action backToTop, Action reborn) override;
    void ShowGameClear(Action backToTop, const std::string& nextDungeonName) override;
    void LoadHomeScene() override;

private:
    // Describe binds every one of these references, and the methods use them unchecked. A new one
    // has to be added to the BIND list there too.
    Ref<DungeonTitleManager> dungeonTitleManager;
    Ref<NetworkErrorDialogManager> networkErrorDialogManager;
    Ref<GameOverDialogManager> gameOverDialogManager;
    Ref<GameClearDialogManager> gameClearDialogManager;
    Ref<PlayerInfoAreaManager> playerInfoAreaManager;
    Ref<PopupManager> popupManager;
    Ref<SkillShortcuts> skillShortcuts;
    Ref<BuffIconArea> buffIconArea;
    Ref<Text> textDungeonInfo;
    Ref<GameObject> miniMapArea, imageBloodFrame;
};

}  // namespace zorvi
