#pragma once

#include "ui/dialogs/button_config/button_config_dialog_manager.h"
#include "ui/dialogs/credits/credit_dialog_manager.h"

namespace zorvi {

/// The town's settings, with renaming, the credits and the ways to reach us. Closing it saves the settings.
class OptionDialogManager : public DialogManager {
public:
    void Describe(Fields& fields) override;

    /// The action runs after each renaming.
    void ShowDialog(Action actionRefresh);

private:
    void AttachEvent() override;
    void OnOpen() override;
    void OnClose() override { Game().Save(SavePoint::Settings); }

    void OnClickButtonEditCharacterName();
    void Rename(const std::string& name);
    void OnClickButtonPrivacyPolicy();
    void OnClickButtonInquiry();

    Ref<CreditDialogManager> creditDialogManager;
    Ref<Button> buttonInquiry, buttonEditCharacterName, buttonCredit, buttonPrivacyPolicy;
    Ref<Button> buttonEditDungeonButtonInfo;
    Ref<ButtonConfigDialogManager> buttonConfigDialogManager;
    Ref<Text> textUserID;
    Action actionRefreshPlayerInfoArea;
};

}  // namespace zorvi
