#pragma once

#include "model/items/item_kinds.h"

namespace zorvi {

enum class ItemDialogMode {
    BlacksmithRefine,
    BlacksmithChangeElement,
    ShopBuy,
    ShopSell,
    OwnItemList,
    OwnItemListInButtle,
    OwnItemListSelectShortcut,
    OwnEquipList,
};

enum class ItemGenreType { General, Weapon, Helmet, Armor, Shield, Boots, Pants };
inline constexpr size_t ITEM_GENRE_COUNT = 7;

/// The protector type counts only for protectors.
ItemGenreType GenreOf(ItemType itemType, ItemProtectorType protectorType);
ItemGenreType GenreOf(const ItemBase& item);

/// Whether a list opened on the genre `opened` has a tab for `genre`.
bool OffersGenre(ItemDialogMode mode, ItemGenreType opened, ItemGenreType genre);
bool AllowsMultipleSelection(ItemDialogMode mode);
/// Using, equipping and locking.
bool OffersOwnItemButtons(ItemDialogMode mode);
bool OffersThrowAway(ItemDialogMode mode);

}  // namespace zorvi
