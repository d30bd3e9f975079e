/*
 * Ties one button to the item list in buying mode and one in selling mode, each with its own
 * thanks for when the list reports back.
 */
#include "ui/dialogs/shops/item_shop_dialog_manager.h"

namespace zorvi {

void ItemShopDialogManager::Describe(Fields& fields) {
    ShopFront::Describe(fields);
    BIND(fields, buttonBuy, buttonSell);
}

void ItemShopDialogManager::AttachEvent() {
    Offer(*buttonBuy, ItemDialogMode::ShopBuy, ItemType::General,
          [] { return KEY::MSG_TEMPLATE_ITEM_SHOP_THANKS_FOR_BUY; });
    Offer(*buttonSell, ItemDialogMode::ShopSell, ItemType::General,
          [] { return KEY::MSG_TEMPLATE_ITEM_SHOP_THANKS_FOR_SELL; });
}

}  // namespace zorvi
