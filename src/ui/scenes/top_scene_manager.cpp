/*
 * Runs the title screen, from the version check to the loading of the town. A click on the
 * background opens the character selection, which calls LoginGame when it is done; that saves,
 * reads the character back, and goes to the town directly or by way of the opening story. Beside
 * this path stand the consent form, the cloud backup and the deletion of the player's data.
 */
#include "ui/scenes/top_scene_manager.h"

#include "foundation/consent/gdpr_manager.h"
#include "ui/common/safe_area.h"
#include "ui/scenes/zorvi_scene_loading_manager.h"

namespace zorvi {

void TopSceneManager::Describe(Fields& fields) {
    BIND(fields, canvasDialog, imageInitScreen, imageConnectEffect, imageBG, textAppVersion);
    BIND(fields, selectCharacterDialogManager, storyDialogManager, versionUpDialogManager, networkErrorDialogManager);
    BIND(fields, buttonGDPRSettings, buttonRemoveData, buttonRestoreData, cloudBackupDialogManager);
}

void TopSceneManager::OnStart() {
    // Until the game is started nothing here is wired, so no click is handled and the version
    // check isn't made.
    if (!Game().IsStarted()) return;
    Game().UpdateLastLoginDateTime();
    RaiseAboveBottomBar(*canvasDialog, "ImageBG/BottomButtonArea");
    AttachEvent();
    textAppVersion->SetText("ver " + GetWorld().Get<ReleaseSettings>().APP_VERSION);
    // The initial image covers the title until the check calls back, and the preparation of the
    // dialogs waits for the same moment.
    versionUpDialogManager->CheckNewVersion([this] {
        imageInitScreen->SetActive(false);
        StartTask(PrepareDialogs());
    });
    AudioManager::Instance(*this)->PlayBGM(BGMType::Top);
    networkErrorDialogManager->CheckNetwork();
}

void TopSceneManager::AttachEvent() {
    imageBG->onClick.Add([this](const PointerEvent&) { OnClickImageBG(); });
    GDPRManager::Instance(*this)->ChangeActiveIfNeedResetConsent(buttonGDPRSettings->Object());
    buttonGDPRSettings->onClick.Add([this] { GDPRManager::Instance(*this)->ShowConsentForm(); });
    buttonRemoveData->onClick.Add([this] { OnClickButtonRemoveData(); });
    buttonRestoreData->onClick.Add([this] { cloudBackupDialogManager->ShowDialog(); });
}

Task TopSceneManager::PrepareDialogs() {
    // The frame that first shows the title has its own drawing to do.
    co_await Frames(2);
    selectCharacterDialogManager->PreparePictures();
}

void TopSceneManager::OnClickImageBG() {
    selectCharacterDialogManager->ShowDialog([this] { LoginGame(); });
    // Choosing or making a character takes a while, which the opening's first pictures need.
    if (!Game().ConfigManager().IsPlayedOpening) storyDialogManager->PrepareOpening();
}

void TopSceneManager::LoginGame() {
    // The exchange returns the old value while setting the new one: the first call gets false and
    // goes on, a second gets true and leaves. Nothing sets the flag back, so each title scene logs
    // in once and can't start two loads.
    if (std::exchange(isLoggedIn, true)) return;
    // Read back, so that every session with a character begins as the first after a start does.
    if (Game().Save(SavePoint::Slots)) Game().PlayerCharacterManager().LoadFromPrefs(GetWorld().Get<EncryptedPrefs>());
    Game().ConfigManager().IsPlayedOpening ? LoadHomeScene() : PlayOpeningStroy();
}

void TopSceneManager::PlayOpeningStroy() {
    // Saved first: an opening that is cut short is not shown again.
    Game().ConfigManager().IsPlayedOpening = true;
    Game().Save(SavePoint::Settings);
    // The story's close callback is what leads on into the town.
    storyDialogManager->ShowDialog([this] { LoadHomeScene(); });
}

void TopSceneManager::LoadHomeScene() {
    // Done before the town loads, because its normal entry asks for an interstitial ad.
    if (AdsManager* ads = AdsManager::Instance(*this)) ads->ResetInterstitialAdShowCount();
    ZorviSceneLoadingManager::LoadScene(GetWorld(), "HomeScene");
}

// The second question is asked only from the callback of the first, so the data is deleted after
// two confirmations and declining either leaves it alone.
void TopSceneManager::OnClickButtonRemoveData() {
    Ask(KEY::MSG_CONFIRM_DELETE_USER_DATA_1,
        [this] { Ask(KEY::MSG_CONFIRM_DELETE_USER_DATA_2, [this] { DeleteUserData(); }); });
}

void TopSceneManager::DeleteUserData() {
    // Stays on while the server is asked; DeleteUserDataFromServerResult turns it off for success
    // and failure alike.
    imageConnectEffect->SetActive(true);
    Game().DeleteUserDataFromServer(Guard([this](bool isSuccess) { DeleteUserDataFromServerResult(isSuccess); }));
}

void TopSceneManager::DeleteUserDataFromServerResult(bool isSuccess) {
    imageConnectEffect->SetActive(false);
    // The local data is deleted only once the server has reported success, so a failed request
    // leaves it in place. Success is told only if both deletions worked.
    const bool isDeleted = isSuccess && Game().DeleteUserDataFromLocal();
    Tell(isDeleted ? KEY::MSG_DELETE_USER_DATA_SUCCESS : KEY::MSG_DELETE_USER_DATA_FAIL);
}

}  // namespace zorvi
