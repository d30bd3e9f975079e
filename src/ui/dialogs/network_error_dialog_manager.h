#pragma once

#include "ui/dialogs/dialog_manager.h"

namespace zorvi {

/// Blocks the game while the device is offline. Its one button checks again.
class NetworkErrorDialogManager : public DialogManager {
public:
    void Describe(Fields& fields) override;

    /// Offline, it runs `actionNotConnected`, which may stop the game time, and shows the notice. Once a later check
    /// succeeds, the time scale is put back and `actionConnected` runs after all.
    void CheckNetwork(Action actionConnected = {}, const Action& actionNotConnected = {});

private:
    void AttachEvent() override;
    void OnClose() override { GetWorld().time.scale = timeScaleBefore; }
    void OnClickButtonRetry();
    bool IsConnected() const;

    Ref<Button> buttonRetry;
    float timeScaleBefore = 1;
};

}  // namespace zorvi
