/*
 * Shows the message for a won run, with the text chosen before the dialog opens. The button only
 * closes the dialog; the follow-up action is handed to Open.
 */
#include "ui/dialogs/run_ends/game_clear_dialog_manager.h"

#include "foundation/co.h"

namespace zorvi {

void GameClearDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, buttonBackToTop, textContent);
}

void GameClearDialogManager::AttachEvent() {
    buttonBackToTop->onClick.Add([this] { CloseDialog(); });
}

void GameClearDialogManager::ShowDialog(Action actionBackToTop, const std::string& nextDungeonName) {
    textContent->SetText(ClearText(nextDungeonName));
    Open(std::move(actionBackToTop));
}

// The arena is tested first, so a dungeon name passed after an arena run is ignored. The colour
// markup goes around the name alone, not the whole sentence.
std::string GameClearDialogManager::ClearText(const std::string& nextDungeonName) const {
    if (PlayerCharacter().DungeonManager.CurrentDungeonInfo().IsArena())
        return Texts().Get(KEY::DUNGEON_CLEAR_NEXT_DUNGEON_NOT_FOUND);
    if (nextDungeonName.empty()) return Texts().Get(KEY::DUNGEON_CLEAR_ALL_DUNGEON_COMPLETE);
    const std::string gilded = fmt::format("<color=#FFD76A>{}</color>", nextDungeonName);
    return Texts().Format(KEY::DUNGEON_CLEAR_REWARD, {{CO::MSG_REPLACE_KEY_STRING, gilded}});
}

}  // namespace zorvi
