#pragma once

#include "ui/dialogs/dialog_manager.h"

namespace zorvi {

/// The help's page on difficulties, by itself.
class DifficultyHelpDialogManager : public DialogManager {
public:
    void ShowDialog(Action actClose) { Open(std::move(actClose)); }

private:
    void AttachEvent() override { AttachCloseButton(); }
};

}  // namespace zorvi
