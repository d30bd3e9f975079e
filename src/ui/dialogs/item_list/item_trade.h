#pragma once

#include "ui/dialogs/item_list/item_list_part.h"
#include "ui/dialogs/item_list/selection_confirm_panel.h"

namespace zorvi {

/// The value is the number of pieces that one tap buys.
enum class ItemBuyCountType { Min = 1, Middle = 5, Max = 10 };

/// Buying from the shop and selling to it.
class ItemTrade : public ItemListPart {
public:
    void Describe(Fields& fields) override;

private:
    void AttachEvent() override;
    void Show(const ItemBase& item) override;
    int BuyCount() const { return static_cast<int>(buyCountType); }

    void Buy(const ItemPtr& item);
    void Purchase(const ItemBase& item, int count);
    void Sell(const ItemPtr& item);
    void SellSelected();
    void Earn(int64_t gold);

    Ref<Button> buttonItemBuy, buttonItemSell, buttonSellAllSelectItem;
    std::map<ItemBuyCountType, Ref<Button>> buttonItemBuyCount;
    Ref<Text> textItemCount;
    Ref<SelectionConfirmPanel> dialogConfirmSelectItemProcess;
    ItemBuyCountType buyCountType = ItemBuyCountType::Min;
};

}  // namespace zorvi
