#pragma once

#include "engine/platform/release_settings.h"
#include "ui/dialogs/dialog_manager.h"

namespace zorvi {

/// Sends an app that is too old for the server to its store page. Nothing closes it.
class VersionUpDialogManager : public DialogManager {
public:
    void Describe(Fields& fields) override;

    /// Asks the server, and then either shows itself or runs the action. A request that fails lets the game go on.
    void CheckNewVersion(Action actionNotExistsNewVersion);

private:
    void AttachEvent() override;
    const ReleaseSettings& Release() const { return GetWorld().Get<ReleaseSettings>(); }

    Ref<Button> buttonUpdate;
};

}  // namespace zorvi
