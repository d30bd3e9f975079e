/*
 * Checks the answer about a present and pays the present out. From yields a value only for a known
 * item with an acceptable count, and Credit sends gems and gold to the wallet and other items to
 * the inventory.
 */
#include "ui/dialogs/presents/present_item_info.h"

#include "foundation/co.h"

namespace zorvi {

std::optional<PresentItemInfo> PresentItemInfo::From(const GetPresentDataResult& answer,
                                                     const ItemManager& itemMaster) {
    const ItemPtr item = itemMaster.GetItem(answer.itemID);
    // A missing item has to be ruled out before its ID is read below.
    if (!answer.errorMessage.empty() || !item) return std::nullopt;
    const bool isMoney = item->ID == CO::ITEM_ID_GEM || item->ID == CO::ITEM_ID_GOLD;
    // The upper limit binds ordinary items only; gems and gold may exceed it, but they also need a
    // count of at least 1.
    if (answer.itemCount < 1 || (answer.itemCount > MAX_ITEM_COUNT && !isMoney)) return std::nullopt;
    return PresentItemInfo{answer.presentID, item, answer.itemCount, answer.message, answer.registDateTime};
}

void PresentItemInfo::Credit(PlayerInfo& wallet, ItemManager& inventory) const {
    if (Item->ID == CO::ITEM_ID_GEM)
        wallet.AddGem(ItemCount);
    else if (Item->ID == CO::ITEM_ID_GOLD)
        wallet.AddGold(ItemCount);
    else
        inventory.AddCopies(*Item, ItemCount);
}

}  // namespace zorvi
