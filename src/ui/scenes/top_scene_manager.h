#pragma once

#include "engine/widgets/controls/event_trigger.h"
#include "ui/dialogs/cloud_backup/cloud_backup_dialog_manager.h"
#include "ui/dialogs/network_error_dialog_manager.h"
#include "ui/dialogs/select_character/select_character_dialog_manager.h"
#include "ui/dialogs/story_dialog_manager.h"
#include "ui/dialogs/version_up_dialog_manager.h"

namespace zorvi {

/// The title screen: the version check, the way to a character and into town, and the care of the player's data.
class TopSceneManager : public ScreenBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    void AttachEvent();

    /// Once the title is up, so that the way to a character stalls nothing.
    Task PrepareDialogs();
    void OnClickImageBG();
    void LoginGame();
    void PlayOpeningStroy();
    void LoadHomeScene();

    void OnClickButtonRemoveData();
    void DeleteUserData();
    void DeleteUserDataFromServerResult(bool isSuccess);

    Ref<Canvas> canvasDialog;
    Ref<GameObject> imageInitScreen, imageConnectEffect;
    Ref<SelectCharacterDialogManager> selectCharacterDialogManager;
    Ref<StoryDialogManager> storyDialogManager;
    Ref<VersionUpDialogManager> versionUpDialogManager;
    Ref<NetworkErrorDialogManager> networkErrorDialogManager;
    Ref<EventTrigger> imageBG;
    Ref<Button> buttonGDPRSettings, buttonRemoveData;
    Ref<Button> buttonRestoreData;
    Ref<CloudBackupDialogManager> cloudBackupDialogManager;
    Ref<Text> textAppVersion;
    bool isLoggedIn = false;
};

}  // namespace zorvi
