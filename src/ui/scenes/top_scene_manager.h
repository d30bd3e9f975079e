#pragma once

#include "engine/widgets/controls/event_trigger.h"
#include "ui/dialogs/network_error_dialog_manager.h"
#include "ui/dialogs/version_up_dialog_manager.h"

namespace zorvi {

/// The title screen: the version check, the way to a character and into town, and the care of the player's data.
class TopSceneManager : public ScreenBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    void AttachEvent();

    void OnClickButtonRemoveData();
    void DeleteUserData();
    void DeleteUserDataFromServerResult(bool isSuccess);

    Ref<Canvas> canvasDialog;
    Ref<GameObject> imageInitScreen, imageConnectEffect;
    Ref<VersionUpDialogManager> versionUpDialogManager;
    Ref<NetworkErrorDialogManager> networkErrorDialogManager;
    Ref<EventTrigger> imageBG;
    Ref<Button> buttonGDPRSettings, buttonRemoveData;
    Ref<Button> buttonRestoreData;
    Ref<Text> textAppVersion;
};

}  // namespace zorvi
