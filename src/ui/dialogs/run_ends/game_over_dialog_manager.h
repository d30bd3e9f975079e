#pragma once

#include "ui/dialogs/dialog_manager.h"

namespace zorvi {

/// After the hero's death: the way back to town, or a revival for gems.
class GameOverDialogManager : public DialogManager {
public:
    void Describe(Fields& fields) override;
    /// Exactly one of the actions runs. `actReborn` finds the revival paid for and the wallet saved.
    void ShowDialog(Action actBackToTop, Action actReborn);

private:
    void AttachEvent() override;
    void LocalizeUI() override;
    void OnOpen() override { textOwnedGem->SetText(PlayerInfo().GemString()); }
    void OnClickButtonReborn();

    Ref<Button> buttonBackToTop, buttonReborn;
    Ref<Text> textContent, textRebornCost, textOwnedGem;
    Action actionBackToTop, actionReborn;
};

}  // namespace zorvi
