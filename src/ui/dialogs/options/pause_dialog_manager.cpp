/*
 * Offers the settings during a dungeon run and leads out through one of two actions given to
 * ShowDialog. Close and resume share actionClose, while going back asks for confirmation first.
 */
#include "ui/dialogs/options/pause_dialog_manager.h"

#include "model/event.h"

namespace zorvi {

void PauseDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, buttonClose, buttonResume, buttonBackToTop, buttonEditDungeonButtonInfo, buttonConfigDialogManager);
}

void PauseDialogManager::AttachEvent() {
    buttonEditDungeonButtonInfo->onClick.Add([this] { buttonConfigDialogManager->ShowDialog(); });
    buttonClose->onClick.Add([this] { CloseThen(actionClose); });
    buttonResume->onClick.Add([this] { CloseThen(actionClose); });
    buttonBackToTop->onClick.Add(
        [this] { Ask(KEY::MSG_TEMPLATE_CONFIRM_BACK_TOP, [this] { CloseThen(actionactionBackToTop); }); });
}

void PauseDialogManager::ShowDialog(Action actClose, Action actBackToTop) {
    actionClose = std::move(actClose);
    actionactionBackToTop = std::move(actBackToTop);
    Open();
}

// The action is taken by value, so it stays intact even if ShowDialog replaces the stored one
// meanwhile. Closing comes first, so the settings are saved before the action runs.
void PauseDialogManager::CloseThen(Action action) {
    CloseDialog();
    Raise(action);
}

}  // namespace zorvi
