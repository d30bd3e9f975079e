#include "ui/scenes/top_scene_manager.h"

#include "foundation/consent/gdpr_manager.h"
#include "ui/common/safe_area.h"

namespace zorvi {

void TopSceneManager::Describe(Fields& fields) {
    BIND(fields, canvasDialog, imageInitScreen, imageConnectEffect, imageBG, textAppVersion);
    BIND(fields, versionUpDialogManager, networkErrorDialogManager);
    BIND(fields, buttonGDPRSettings, buttonRemoveData, buttonRestoreData);
}

void TopSceneManager::OnStart() {
    if (!Game().IsStarted()) return;
    Game().UpdateLastLoginDateTime();
    RaiseAboveBottomBar(*canvasDialog, "ImageBG/BottomButtonArea");
    AttachEvent();
    textAppVersion->SetText("ver " + GetWorld().Get<ReleaseSettings>().APP_VERSION);
    versionUpDialogManager->CheckNewVersion([this] { imageInitScreen->SetActive(false); });
    AudioManager::Instance(*this)->PlayBGM(BGMType::Top);
    networkErrorDialogManager->CheckNetwork();
}

void TopSceneManager::AttachEvent() {
    GDPRManager::Instance(*this)->ChangeActiveIfNeedResetConsent(buttonGDPRSettings->Object());
    buttonGDPRSettings->onClick.Add([this] { GDPRManager::Instance(*this)->ShowConsentForm(); });
    buttonRemoveData->onClick.Add([this] { OnClickButtonRemoveData(); });
}

void TopSceneManager::OnClickButtonRemoveData() {
    Ask(KEY::MSG_CONFIRM_DELETE_USER_DATA_1,
        [this] { Ask(KEY::MSG_CONFIRM_DELETE_USER_DATA_2, [this] { DeleteUserData(); }); });
}

void TopSceneManager::DeleteUserData() {
    imageConnectEffect->SetActive(true);
    Game().DeleteUserDataFromServer(Guard([this](bool isSuccess) { DeleteUserDataFromServerResult(isSuccess); }));
}

void TopSceneManager::DeleteUserDataFromServerResult(bool isSuccess) {
    imageConnectEffect->SetActive(false);
    const bool isDeleted = isSuccess && Game().DeleteUserDataFromLocal();
    Tell(isDeleted ? KEY::MSG_DELETE_USER_DATA_SUCCESS : KEY::MSG_DELETE_USER_DATA_FAIL);
}

}  // namespace zorvi
