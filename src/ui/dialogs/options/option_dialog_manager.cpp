/*
 * Connects the buttons of the town's settings to other dialogs, the device and the game. Renaming
 * is the longest path: the input box passes the name to Rename, which stores it and then runs the
 * refresh action kept by ShowDialog.
 */
#include "ui/dialogs/options/option_dialog_manager.h"

#include "engine/platform/release_settings.h"
#include "model/event.h"

namespace zorvi {

void OptionDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, creditDialogManager, textUserID);
    BIND(fields, buttonInquiry, buttonEditCharacterName, buttonCredit, buttonPrivacyPolicy, buttonEditDungeonButtonInfo,
         buttonConfigDialogManager);
}

void OptionDialogManager::AttachEvent() {
    buttonEditDungeonButtonInfo->onClick.Add([this] { buttonConfigDialogManager->ShowDialog(); });
    AttachCloseButton();
    buttonEditCharacterName->onClick.Add([this] { OnClickButtonEditCharacterName(); });
    buttonCredit->onClick.Add([this] { creditDialogManager->ShowDialog(); });
    buttonPrivacyPolicy->onClick.Add([this] { OnClickButtonPrivacyPolicy(); });
    buttonInquiry->onClick.Add([this] { OnClickButtonInquiry(); });
}

void OptionDialogManager::ShowDialog(Action actionRefresh) {
    // Kept as a member because the player may rename several times while the dialog is open.
    actionRefreshPlayerInfoArea = std::move(actionRefresh);
    Open();
}

void OptionDialogManager::OnOpen() {
    textUserID->SetText(Texts().Get(KEY::CAPTION_USER_ID) + ":  " + Game().ConfigManager().UserID);
}

void OptionDialogManager::OnClickButtonEditCharacterName() {
    // The answer comes after this method has returned, so the callback that captures `this` is
    // passed through Guard.
    Game().ShowInputTextBox(Texts().Get(KEY::EDIT_PLAYER_NAME_DIALOG_TITLE), PlayerCharacter().CharacterName,
                            Guard([this](const std::string& name) { Rename(name); }));
}

void OptionDialogManager::Rename(const std::string& name) {
    // The name changes first, so that both the save and the caller's refresh see the new one.
    PlayerCharacter().ChangeCharacterName(name);
    Game().Save(SavePoint::Town);
    Raise(actionRefreshPlayerInfoArea);
}

void OptionDialogManager::OnClickButtonPrivacyPolicy() {
    GetWorld().Get<Device>().OpenUrl(GetWorld().Get<ReleaseSettings>().URL_PRIVACY_POLICY);
}

void OptionDialogManager::OnClickButtonInquiry() {
    // The dialog closes before the inquiry starts, and its OnClose saves the settings.
    CloseDialog();
    Game().OnClickInquiryButton();
}

}  // namespace zorvi
