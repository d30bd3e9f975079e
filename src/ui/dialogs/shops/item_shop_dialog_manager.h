/*
 * Adds a buy and a sell button to the common shop screen and hands the base its welcome line.
 */
#pragma once

#include "ui/dialogs/shops/shop_front.h"

namespace zorvi {

/// The shop: buying and selling.
class ItemShopDialogManager : public ShopFront {
public:
    ItemShopDialogManager() : ShopFront(KEY::MSG_TEMPLATE_ITEM_SHOP_WELCOME_1) {}

    void Describe(Fields& fields) override;

private:
    void AttachEvent() override;

    Ref<Button> buttonBuy, buttonSell;
};

}  // namespace zorvi
