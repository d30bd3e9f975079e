// What the cloud backup dialog asks of the server, and what it does with the answers.

#include "foundation/co.h"
#include "foundation/server/db_data_manager.h"
#include "ui/dialogs/cloud_backup/cloud_backup_dialog_manager.h"

namespace zorvi {

// A backup needs a user id, so a player without one is registered first. The answer calls this
// method again only if the id is now filled, so the second pass goes straight to the upload and
// cannot loop. Awaiting lowers the indicator before that call, which raises it anew.
void CloudBackupDialogManager::BackUp() {
    if (Game().ConfigManager().UserID.empty()) {
        Game().ConfigManager().RegistUserID(Awaiting([this] {
            Game().ConfigManager().UserID.empty() ? Tell(KEY::MSG_TEMPLATE_CLOUD_BACKUP_MAKE_USER_ID_FAIL) : BackUp();
        }));
        return;
    }
    DBDataManager::Instance(*this)->BackupGameDataToCloud(
        Game().MakeBackupData(), Awaiting([this](const BackupGameDataResult& result) { BackUpResult(result); }));
}

void CloudBackupDialogManager::BackUpResult(const BackupGameDataResult& result) {
    // A non-empty error message is the sign of failure; the info box then stays closed.
    if (!result.errorMessage.empty()) return Tell(result.errorMessage);
    textBackupDataInfoRestoreID->SetText(result.restoreID);
    textBackupDataInfoRestorePassword->SetText(result.password);
    dialogBackupDataInfo->SetActive(true);
    // The new backup changes the dates on show, so they are fetched again.
    RefreshCloudBackupDataInfo();
}

void CloudBackupDialogManager::OnClickButtonRestoreGameData() {
    // Both fields are needed, and are checked before the player is asked to confirm.
    if (inputFieldRestoreID->GetText().empty() || inputFieldRestorePassword->GetText().empty())
        return Tell(KEY::MSG_TEMPLATE_CLOUD_BACKUP_ERROR_REQUIRE_RESTORE_ID_CODE);
    Ask(KEY::MSG_TEMPLATE_CLOUD_BACKUP_CONFIRM_RESTORE, [this] { FetchBackup(); });
}

void CloudBackupDialogManager::FetchBackup() {
    // Copied now and captured by value, because OnClose empties the fields and RestoreFrom must
    // compare the answer with what was sent.
    std::string restoreID = inputFieldRestoreID->GetText(), password = inputFieldRestorePassword->GetText();
    DBDataManager::Instance(*this)->GetGameDataFromCloudBackup(
        "", restoreID, password, Awaiting([this, restoreID, password](const GetGameDataFromCloudBackupResult& backup) {
            RestoreFrom(backup, restoreID, password);
        }));
}

// The checks all come before RestoreFromBackupData, so an answer refused by one of them leaves the
// present save as it is.
void CloudBackupDialogManager::RestoreFrom(const GetGameDataFromCloudBackupResult& backup, const std::string& restoreID,
                                           const std::string& password) {
    if (!backup.errorMessage.empty()) return Tell(backup.errorMessage);
    // Only the backup that was asked for.
    if (backup.restoreID != restoreID || backup.password != password)
        return Tell(KEY::MSG_TEMPLATE_CLOUD_BACKUP_RESTORE_FAIL);
    // A backup whose age equals the limit exactly is accepted; one hour less is refused.
    if (backup.elapsedHour < CO::NEED_HOUR_FOR_BACKUP_AVAILABLE)
        return Tell(WithWaitingHours(KEY::MSG_TEMPLATE_CLOUD_BACKUP_ERROR_TIME_HAS_NOT_ELAPSED));
    if (!Game().RestoreFromBackupData(backup.gameData, backup.userID))
        return Tell(KEY::MSG_TEMPLATE_CLOUD_BACKUP_RESTORE_FAIL);

    // Reached only after a successful restore, so failed tries are not counted. The dates are
    // fetched again whatever the answer says, and the success message does not wait for it.
    DBDataManager::Instance(*this)->UpdateRestoreCountOnCloudBackup(
        backup.userID, backup.restoreID, backup.password, Guard([this](bool) { RefreshCloudBackupDataInfo(); }));
    Tell(KEY::MSG_TEMPLATE_CLOUD_BACKUP_RESTORE_SUCCESS, [this] { CloseDialog(); });
}

}  // namespace zorvi
