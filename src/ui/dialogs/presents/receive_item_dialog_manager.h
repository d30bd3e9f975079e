#pragma once

#include "ui/common/item_icon.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/presents/present_item_info.h"

namespace zorvi {

/// Hands over the presents that wait on the server, one after another. Each is credited only once the server has
/// marked it received. Closing the dialog leaves the rest for the next visit to town.
class ReceiveItemDialogManager : public DialogManager {
public:
    void Describe(Fields& fields) override;

    /// Opens later, and only if there is a present.
    void CheckPresentAndShowPresentItemDialog();

private:
    void AttachEvent() override;
    void OnOpen() override;

    void OnClickButtonGetItem();
    void RegistPresentItemReceivedResult(bool isSuccess);

    Ref<GameObject> imageConnectEffect;
    Ref<ItemIcon> itemIcon;
    Ref<Text> textItemCount, textItemName, textItemDescription, textRegistDateTime, textMessage;
    Ref<Button> buttonGetItem;
    std::optional<PresentItemInfo> presentItemInfo;
};

}  // namespace zorvi
