/*
 * Fetches one waiting present from the server, shows it, and credits it after the player takes it
 * and the server confirms. The present travels through presentItemInfo: the fetch fills it, OnOpen
 * displays it and the result handler credits it. Once the result message is dismissed the fetch
 * runs again, so the presents come up one by one until From returns nothing.
 */
#include "ui/dialogs/presents/receive_item_dialog_manager.h"

#include "foundation/server/db_data_manager.h"
#include "foundation/util/formatting.h"
#include "ui/common/player_info_area_manager.h"

namespace zorvi {

void ReceiveItemDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, imageConnectEffect, itemIcon, textItemCount, textItemName, textItemDescription);
    BIND(fields, textRegistDateTime, textMessage, buttonGetItem);
}

void ReceiveItemDialogManager::AttachEvent() {
    AttachCloseButton();
    buttonGetItem->onClick.Add([this] { OnClickButtonGetItem(); });
}

void ReceiveItemDialogManager::CheckPresentAndShowPresentItemDialog() {
    const std::string& userID = Game().ConfigManager().UserID;
    if (userID.empty()) return;
    const auto show = [this](const GetPresentDataResult& answer) {
        presentItemInfo = PresentItemInfo::From(answer, Game().ItemManagerMaster());
        if (presentItemInfo) Open();
    };
    DBDataManager::Instance(*this)->GetPresentData(userID, Guard(show));
}

void ReceiveItemDialogManager::OnOpen() {
    const PresentItemInfo& present = presentItemInfo.value();
    itemIcon->Show(*present.Item);
    textItemCount->SetText(ZorviUtil::MultiplyMarkWithCommma(present.ItemCount));
    textItemName->SetText(present.Item->Name());
    textItemDescription->SetText(present.Item->Description());
    textRegistDateTime->SetText(present.RegistDateTime.ToString("yyyy/MM/dd"));
    textMessage->SetText(Texts().Get(present.Message));
}

void ReceiveItemDialogManager::OnClickButtonGetItem() {
    // A second finger may have been down before the indicator came up.
    if (imageConnectEffect->IsActiveSelf()) return;
    // The active indicator doubles as the busy flag tested above, so it has to go up before the
    // request leaves. Otherwise a second tap would send the same PresentID again.
    imageConnectEffect->SetActive(true);
    DBDataManager::Instance(*this)->RegistPresentItemReceived(
        Game().ConfigManager().UserID, presentItemInfo.value().PresentID,
        Guard([this](bool isSuccess) { RegistPresentItemReceivedResult(isSuccess); }));
}

void ReceiveItemDialogManager::RegistPresentItemReceivedResult(bool isSuccess) {
    imageConnectEffect->SetActive(false);
    if (isSuccess) {
        // Crediting comes before the save, so that the stored slots already contain the present
        // that the server now counts as received.
        presentItemInfo.value().Credit(PlayerInfo(), PlayerCharacter().ItemManager);
        Game().Save(SavePoint::Slots);
        PlayerInfoAreaManager::RefreshIn(GetWorld());
    }
    // After a failure nothing has been credited, and the new fetch asks the server afresh.
    Tell(isSuccess ? KEY::MSG_TEMPLATE_PRESENT_RECEIVE_SUCCESS : KEY::MSG_TEMPLATE_PRESENT_RECEIVE_FAIL, [this] {
        CloseDialog();
        CheckPresentAndShowPresentItemDialog();
    });
}

}  // namespace zorvi
