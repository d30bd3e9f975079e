/*
 * Passes the longer requests of the level on to the dialogs and the scene loader. Callbacks and
 * texts go straight through, and the view keeps none of them, so what happens after a choice is up
 * to the dialog that received it.
 */
#include "ui/scenes/dungeon_level_view.h"

#include "ui/scenes/zorvi_scene_loading_manager.h"

namespace zorvi {

void DungeonLevelView::Describe(Fields& fields) {
    BIND(fields, dungeonTitleManager, networkErrorDialogManager, gameOverDialogManager, gameClearDialogManager,
         playerInfoAreaManager, popupManager, skillShortcuts, buffIconArea, textDungeonInfo, miniMapArea,
         imageBloodFrame);
}

// Returns the title manager's own task, so a caller that awaits it resumes once the texts have
// faded in.
Task DungeonLevelView::ShowDungeonTitle(std::string name, std::string floorNo) {
    return dungeonTitleManager->ShowDungeonTitle(std::move(name), std::move(floorNo));
}

void DungeonLevelView::CheckNetwork(Action connected, Action notConnected) {
    networkErrorDialogManager->CheckNetwork(std::move(connected), notConnected);
}

void DungeonLevelView::ShowGameOver(Action backToTop, Action reborn) {
    gameOverDialogManager->ShowDialog(std::move(backToTop), std::move(reborn));
}

void DungeonLevelView::ShowGameClear(Action backToTop, const std::string& nextDungeonName) {
    gameClearDialogManager->ShowDialog(std::move(backToTop), nextDungeonName);
}

void DungeonLevelView::LoadHomeScene() {
    ZorviSceneLoadingManager::LoadScene(GetWorld(), "HomeScene");
}

}  // namespace zorvi
