/*
 * Compares the app's version with the minimum that the server reports, and either opens the dialog
 * or lets the caller go on. The dialog's one button opens the store page.
 */
#include "ui/dialogs/version_up_dialog_manager.h"

#include "foundation/server/db_data_manager.h"
#include "foundation/util/platform_queries.h"

namespace zorvi {

void VersionUpDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, buttonUpdate);
}

void VersionUpDialogManager::AttachEvent() {
    buttonUpdate->onClick.Add([this] { GetWorld().Get<Device>().OpenUrl(ZorviUtil::GetStoreURL(Release())); });
}

void VersionUpDialogManager::CheckNewVersion(Action actionNotExistsNewVersion) {
    DBDataManager::Instance(*this)->GetAppVersionInfo(
        Guard([this, goOn = std::move(actionNotExistsNewVersion)](const GetAppVersionInfoResult& result) {
            // Only a strictly older version is held back; one equal to the minimum goes on.
            ZorviUtil::GetApplicationVersion(Release()) < result.minVersion ? Open() : goOn();
        }));
}

}  // namespace zorvi
