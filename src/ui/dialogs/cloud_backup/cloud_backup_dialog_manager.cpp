/*
 * Runs the pages of the cloud backup dialog and the two lines that date the stored backup. One of
 * three pages shows at a time, while the box with the restore id and password lies apart from them
 * and has its own switch. OnOpen asks the server for the dates and starts at the menu; the answer
 * comes later and is dropped if a newer request has been made. The backup and restore buttons lead
 * to the requests only after a check or a question.
 */
#include "ui/dialogs/cloud_backup/cloud_backup_dialog_manager.h"

#include "foundation/co.h"
#include "foundation/server/db_data_manager.h"

namespace zorvi {

void CloudBackupDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, imageConnectEffect, dialogMenu, buttonMenuDialogClose, buttonGoToCloudBackup, buttonGoToRestore);
    BIND(fields, dialogCloudBackup, buttonGotoMenuFromCloudBackup, buttonSaveBackup, textAboutCloudBackup);
    BIND(fields, textCloudDataMakeDate, textCloudDataLastRestoreDate);
    BIND(fields, dialogRestore, buttonGoToMenuFromRestore, buttonRestoreGameData, textAboutRestore);
    BIND(fields, inputFieldRestoreID, inputFieldRestorePassword);
    BIND(fields, dialogBackupDataInfo, buttonCloseBackupDataInfoDialog);
    BIND(fields, textBackupDataInfoRestoreID, textBackupDataInfoRestorePassword);
}

void CloudBackupDialogManager::AttachEvent() {
    using enum CloudBackupDialogType;
    buttonMenuDialogClose->onClick.Add([this] { CloseDialog(); });
    buttonGoToCloudBackup->onClick.Add([this] { ShowPage(CloudBackup); });
    buttonGoToRestore->onClick.Add([this] { ShowPage(Restore); });
    buttonGotoMenuFromCloudBackup->onClick.Add([this] { ShowPage(Menu); });
    buttonGoToMenuFromRestore->onClick.Add([this] { ShowPage(Menu); });
    // The backup starts only once the player has said yes.
    buttonSaveBackup->onClick.Add([this] { Ask(KEY::MSG_TEMPLATE_CLOUD_BACKUP_CONFIRM_BACKUP, [this] { BackUp(); }); });
    buttonRestoreGameData->onClick.Add([this] { OnClickButtonRestoreGameData(); });
    buttonCloseBackupDataInfoDialog->onClick.Add([this] { dialogBackupDataInfo->SetActive(false); });
}

void CloudBackupDialogManager::LocalizeUI() {
    textAboutCloudBackup->SetText(WithWaitingHours(KEY::MSG_TEMPLATE_CLOUD_BACKUP_CLOUD_BACKUP_DIALOG_DESCTIPTION));
    textAboutRestore->SetText(WithWaitingHours(KEY::MSG_TEMPLATE_CLOUD_BACKUP_RESTORE_DIALOG_DESCRIPTION));
}

// Takes the hours from the same constant that RestoreFrom checks, so the texts and the rule cannot
// drift apart.
std::string CloudBackupDialogManager::WithWaitingHours(KEY key) const {
    return Texts().Format(key, {{CO::MSG_REPLACE_KEY_NUMBER, CO::NEED_HOUR_FOR_BACKUP_AVAILABLE}});
}

void CloudBackupDialogManager::OnOpen() {
    RefreshCloudBackupDataInfo();
    // The indicator and the info box may still be up from the last time, so each opening starts
    // without them.
    imageConnectEffect->SetActive(false);
    dialogBackupDataInfo->SetActive(false);
    ShowPage(CloudBackupDialogType::Menu);
}

// The typed restore id and password are not left in the fields for the next opening.
void CloudBackupDialogManager::OnClose() {
    inputFieldRestoreID->SetText("");
    inputFieldRestorePassword->SetText("");
}

// Does not touch dialogBackupDataInfo, which is shown by BackUpResult and hidden by its own
// button.
void CloudBackupDialogManager::ShowPage(CloudBackupDialogType page) {
    dialogMenu->SetActive(page == CloudBackupDialogType::Menu);
    dialogCloudBackup->SetActive(page == CloudBackupDialogType::CloudBackup);
    dialogRestore->SetActive(page == CloudBackupDialogType::Restore);
}

void CloudBackupDialogManager::RefreshCloudBackupDataInfo() {
    const std::string& userID = Game().ConfigManager().UserID;
    const std::string meanwhile = userID.empty() ? Texts().Get(KEY::MSG_TEMPLATE_CLOUD_BACKUP_CONNECTING) : "…";
    textCloudDataMakeDate->SetText(meanwhile);
    textCloudDataLastRestoreDate->SetText(meanwhile);
    // Each call takes the next number. If request 1 answers after request 2 was made, 1 no longer
    // equals the count of 2 and the answer is ignored.
    const auto show = [this, request = ++infoRequestCount](const GetGameDataFromCloudBackupResult& backup) {
        if (request == infoRequestCount) ShowCloudBackupDataInfo(backup);
    };
    // Looks the backup up by user id and leaves restore id and password empty; FetchBackup does
    // the reverse. Guard is used without Awaiting, so the busy indicator stays down and the player
    // can go on meanwhile.
    if (!userID.empty()) DBDataManager::Instance(*this)->GetGameDataFromCloudBackup(userID, "", "", Guard(show));
}

void CloudBackupDialogManager::ShowCloudBackupDataInfo(const GetGameDataFromCloudBackupResult& backup) {
    // An error on the answer puts the same "no backups" text in both lines. A date still at its
    // default DateTime() leaves its line blank.
    const auto line = [&](KEY key, DateTime date) -> std::string {
        if (!backup.errorMessage.empty()) return Texts().Get(KEY::MSG_TEMPLATE_CLOUD_BACKUP_NO_BACKUPS);
        if (date == DateTime()) return "";
        return Texts().Format(key, {{CO::MSG_REPLACE_KEY_STRING, date.ToString("yyyy/MM/dd HH:mm:ss")}});
    };
    textCloudDataMakeDate->SetText(line(KEY::MSG_TEMPLATE_CLOUD_BACKUP_MAKE_DATE, backup.registDateTime));
    textCloudDataLastRestoreDate->SetText(
        line(KEY::MSG_TEMPLATE_CLOUD_BACKUP_RESTORE_DATE, backup.lastRestoreDateTime));
}

}  // namespace zorvi
