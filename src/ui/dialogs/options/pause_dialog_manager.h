#pragma once

#include "ui/dialogs/button_config/button_config_dialog_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace zorvi {

/// The settings inside a dungeon, and the way back to town. The opener stops and restarts the game time.
class PauseDialogManager : public DialogManager {
public:
    void Describe(Fields& fields) override;

    /// Exactly one of the actions runs, once the dialog has closed and saved the settings.
    void ShowDialog(Action actClose, Action actBackToTop);

private:
    void AttachEvent() override;
    void OnClose() override { Game().Save(SavePoint::Settings); }
    void CloseThen(Action action);

    Ref<Button> buttonClose, buttonResume, buttonBackToTop, buttonEditDungeonButtonInfo;
    Ref<ButtonConfigDialogManager> buttonConfigDialogManager;
    Action actionClose, actionactionBackToTop;
};

}  // namespace zorvi
