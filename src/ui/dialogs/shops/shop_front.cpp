/*
 * Opens a screen with a spoken greeting and lets buttons bring up the item list, whose callback
 * makes the keeper speak again.
 */
#include "ui/dialogs/shops/shop_front.h"

#include "ui/common/safe_area.h"

namespace zorvi {

void ShopFront::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, itemListDialogManager);
    messageManager = fields.Resolve<MessageManager>(".");
}

void ShopFront::ShowDialog() {
    Open();
    Say(welcome);
}

// The parting line is a function, so it is worked out when the list calls back and can depend on
// what was done there.
void ShopFront::Offer(Button& button, ItemDialogMode mode, ItemType itemType, std::function<KEY()> partingLine) {
    button.onClick.Add([this, mode, itemType, partingLine] {
        itemListDialogManager->useItem = nullptr;
        itemListDialogManager->ShowDialog(
            mode, [this, partingLine] { Say(partingLine()); }, itemType);
    });
}

void ShopFront::AdjustSceneObjectByNotch() {
    RaiseAboveBottomBar(*canvasDialog, "ImageBG/CharacterArea");
}

void ShopFront::Say(KEY line) {
    messageManager->Message(Texts().Get(line));
}

}  // namespace zorvi
