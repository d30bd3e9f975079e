#pragma once

#include "engine/widgets/controls/input_field.h"
#include "foundation/server/server_results.h"
#include "ui/dialogs/dialog_manager.h"

namespace zorvi {

enum class CloudBackupDialogType { Menu, CloudBackup, Restore };

/// Stores the whole save on the server under a restore id and a password, or replaces the save by one stored there.
class CloudBackupDialogManager : public DialogManager {
public:
    void Describe(Fields& fields) override;
    void ShowDialog() { Open(); }

private:
    void AttachEvent() override;
    void LocalizeUI() override;
    void OnOpen() override;
    void OnClose() override;

    void ShowPage(CloudBackupDialogType page);
    void RefreshCloudBackupDataInfo();
    void ShowCloudBackupDataInfo(const GetGameDataFromCloudBackupResult& backup);
    /// The text, with the hours for which a backup cannot be restored.
    std::string WithWaitingHours(KEY key) const;

    /// Raises the busy indicator, which stops all touches. Returns `onAnswer`, made to lower it again first.
    template <class Callback>
    auto Awaiting(Callback onAnswer) {
        imageConnectEffect->SetActive(true);
        return Guard([this, onAnswer](const auto&... answer) {
            imageConnectEffect->SetActive(false);
            onAnswer(answer...);
        });
    }

    // The two errands: cloud_backup_requests.cpp.
    void BackUp();
    void BackUpResult(const BackupGameDataResult& result);
    void OnClickButtonRestoreGameData();
    void FetchBackup();
    void RestoreFrom(const GetGameDataFromCloudBackupResult& backup, const std::string& restoreID,
                     const std::string& password);

    Ref<GameObject> dialogMenu, dialogCloudBackup, dialogRestore, dialogBackupDataInfo, imageConnectEffect;
    Ref<Button> buttonMenuDialogClose, buttonGoToCloudBackup, buttonGoToRestore;
    Ref<Button> buttonGotoMenuFromCloudBackup, buttonSaveBackup, buttonCloseBackupDataInfoDialog;
    Ref<Button> buttonGoToMenuFromRestore, buttonRestoreGameData;
    Ref<InputField> inputFieldRestoreID, inputFieldRestorePassword;
    Ref<Text> textCloudDataMakeDate, textCloudDataLastRestoreDate, textAboutCloudBackup, textAboutRestore;
    Ref<Text> textBackupDataInfoRestoreID, textBackupDataInfoRestorePassword;
    /// Counts the requests for the two date lines, so that a slow answer cannot overwrite a newer one.
    int infoRequestCount = 0;
};

}  // namespace zorvi
