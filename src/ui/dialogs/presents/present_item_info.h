#pragma once

#include "foundation/server/server_results.h"
#include "model/characters/player_info.h"
#include "model/items/item_manager.h"

namespace zorvi {

/// A present from the server that the game is able to give: gems, gold, or copies of an item.
struct PresentItemInfo {
    static constexpr int MAX_ITEM_COUNT = 999;

    /// Nothing for an error, an unknown item, a count below 1, or more than MAX_ITEM_COUNT of anything but money.
    static std::optional<PresentItemInfo> From(const GetPresentDataResult& answer, const ItemManager& itemMaster);

    void Credit(PlayerInfo& wallet, ItemManager& inventory) const;

    std::string PresentID;
    /// The master's record.
    ItemPtr Item;
    int ItemCount = 0;
    MultiLanguageString Message;
    DateTime RegistDateTime;
};

}  // namespace zorvi
