/*
 * Trades between the shop and the player's own list. The number of pieces per purchase lives in
 * buyCountType, which both the cost shown by Show and the purchase in Buy read through BuyCount. A
 * purchase passes through Buy, which limits the count, and then Purchase, which checks and takes
 * the gold. Both ways of selling end in Earn, and each finished trade commits through the browser.
 */
#include "ui/dialogs/item_list/item_trade.h"

#include "foundation/co.h"
#include "foundation/util/scene_helpers.h"

namespace zorvi {

void ItemTrade::Describe(Fields& fields) {
    ItemListPart::Describe(fields);
    BIND(fields, buttonItemBuy, buttonItemSell, buttonSellAllSelectItem, dialogConfirmSelectItemProcess);
    textItemCount = fields.Resolve<Text>("ShopItemBuyButtonArea/TextItemCount");
    buttonItemBuyCount = {{ItemBuyCountType::Min, fields.Resolve<Button>("ButtonItemBuyCountMin")},
                          {ItemBuyCountType::Middle, fields.Resolve<Button>("ButtonItemBuyCountMiddle")},
                          {ItemBuyCountType::Max, fields.Resolve<Button>("ButtonItemBuyCountMax")}};
}

void ItemTrade::AttachEvent() {
    // Tapping an icon goes back to one piece, so a step of 10 chosen for one item does not carry
    // over to the next.
    browser->onTapIcon.Add([this] { buyCountType = ItemBuyCountType::Min; });
    for (const auto& [type, button] : buttonItemBuyCount) {
        OnClick(*button, [this, chosen = type](ItemPtr item) {
            buyCountType = chosen;
            // Show has to run again here, because the selection frames and the cost on the buy
            // button depend on the new step.
            Show(*item);
        });
    }
    OnClick(*buttonItemBuy, [this](ItemPtr item) { Buy(item); });
    OnClick(*buttonItemSell, [this](ItemPtr item) { Sell(item); });
    buttonSellAllSelectItem->onClick.Add([this] { SellSelected(); });
}

void ItemTrade::Show(const ItemBase& item) {
    for (const auto& [type, button] : buttonItemBuyCount)
        Ref(button->Object().FindChild("ImageSelectFrame"))->SetActive(type == buyCountType);
    const int owned = OwnItemList().GetSameItemIDCount(item.ID);
    textItemCount->SetText(Texts().Format(KEY::MSG_TEMPLATE_ITEM_HAVE_COUNT, {{CO::MSG_REPLACE_KEY_NUMBER, owned}}));
    // The price is widened before the multiplication: 300,000,000 times 10 is 3,000,000,000, which
    // a 32-bit int cannot hold.
    SetCost(*buttonItemBuy, int64_t{item.Price} * BuyCount());
    SetCost(*buttonItemSell, item.SellPrice());
}

void ItemTrade::Buy(const ItemPtr& item) {
    constexpr int LIMIT = CO::MAX_SAME_ITEM_COUNT;
    // Pieces of the same ID that are already owned count against the limit. With room for 3 and a
    // step of 5, the player is asked whether to take 3 instead; with no room there is only a
    // notice.
    const int room = LIMIT - OwnItemList().GetSameItemIDCount(item->ID);
    if (room >= BuyCount()) return Purchase(*item, BuyCount());
    if (room <= 0)
        return Tell(Texts().Format(KEY::MSG_TEMPLATE_CANNOT_BUY_ITEM_LIMIT, {{CO::MSG_REPLACE_KEY_NUMBER, LIMIT}}));
    Ask(Texts().Format(KEY::MSG_TEMPLATE_CANNOT_BUY_ITEM_LIMIT_LITTLE,
                       {{CO::MSG_REPLACE_KEY_NUMBER_1, LIMIT}, {CO::MSG_REPLACE_KEY_NUMBER_2, room}}),
        [this, item, room] { Purchase(*item, room); });
}

void ItemTrade::Purchase(const ItemBase& item, int count) {
    const int64_t cost = int64_t{item.Price} * count;
    // This check comes before the sound, the payment and the copies, so a refused purchase changes
    // nothing.
    if (!HasEnoughGold(cost)) return;
    PlaySound(SoundType::Register);
    PlayerInfo().UseGold(static_cast<int>(cost));

    // The flag is set on a clone, which leaves the shop's entry as it was. Equipment arrives
    // unconfirmed, other items confirmed.
    const ItemPtr bought = item.Clone();
    bought->IsConfirmed = !item.IsEquipment();
    OwnItemList().AddCopies(*bought, count);
    browser->Commit();
    ZorviUtil::InstantlyTextScaleUp(*textItemCount);
}

void ItemTrade::Sell(const ItemPtr& item) {
    if (!IsUnlocked(*item)) return;
    Ask(About(KEY::MSG_TEMPLATE_CONFIRM_SELL_SELECT_ITEM, *item), [this, item] {
        browser->RemoveItemFromOwnItemList(item, false);
        // Pays the price once, whatever the item's Count, whereas SellSelected pays for the whole
        // Count.
        Earn(item->SellPrice());
    });
}

void ItemTrade::SellSelected() {
    const auto sell = [this](const std::vector<ItemPtr>& items) {
        int64_t gold = 0;
        for (const ItemPtr& item : items) {
            // Count is read before the item is removed. Three pieces at 40 and two at 100 add up
            // to 320.
            gold += int64_t{item->SellPrice()} * item->Count;
            browser->RemoveItemFromOwnItemList(item, true);
        }
        Earn(gold);
    };
    dialogConfirmSelectItemProcess->Confirm(KEY::MSG_TEMPLATE_CONFIRM_SELL_SELECT_ALL_ITEM, browser->ShownList(), sell);
}

void ItemTrade::Earn(int64_t gold) {
    PlaySound(SoundType::Register);
    // A sum beyond the int range is capped: 3,000,000,000 is credited as 2,147,483,647, where a
    // bare cast would give a negative amount.
    PlayerInfo().AddGold(static_cast<int>(std::min<int64_t>(gold, std::numeric_limits<int>::max())));
    browser->Commit();
}

}  // namespace zorvi
