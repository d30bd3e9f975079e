/*
 * Holds an action back until the device is online. CheckNetwork runs it at once or hands it to
 * Open with the notice, and a successful retry closes the dialog.
 */
#include "ui/dialogs/network_error_dialog_manager.h"

#include "foundation/util/platform_queries.h"
#include "model/event.h"

namespace zorvi {

void NetworkErrorDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, buttonRetry);
}

void NetworkErrorDialogManager::AttachEvent() {
    buttonRetry->onClick.Add([this] { OnClickButtonRetry(); });
}

void NetworkErrorDialogManager::CheckNetwork(Action actionConnected, const Action& actionNotConnected) {
    if (IsConnected()) return Raise(actionConnected);
    // Saved before actionNotConnected can stop the time. A repeated check while the notice is open
    // must not save again, or closing would restore the stopped scale.
    if (!IsOpen()) timeScaleBefore = GetWorld().time.scale;
    Raise(actionNotConnected);
    Open(std::move(actionConnected));
}

void NetworkErrorDialogManager::OnClickButtonRetry() {
    IsConnected() ? CloseDialog() : PlaySound(SoundType::Error_001);
}

bool NetworkErrorDialogManager::IsConnected() const {
    return ZorviUtil::IsConnectNetwork(GetWorld().Get<Device>(), GetWorld().Get<ReleaseSettings>());
}

}  // namespace zorvi
