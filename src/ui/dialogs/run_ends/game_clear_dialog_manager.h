#pragma once

#include "ui/dialogs/dialog_manager.h"

namespace zorvi {

/// Ends a run that was won, and names the dungeon that it opened.
class GameClearDialogManager : public DialogManager {
public:
    void Describe(Fields& fields) override;
    /// The name is empty after the last dungeon.
    void ShowDialog(Action actionBackToTop, const std::string& nextDungeonName);

private:
    void AttachEvent() override;
    std::string ClearText(const std::string& nextDungeonName) const;

    Ref<Button> buttonBackToTop;
    Ref<Text> textContent;
};

}  // namespace zorvi
