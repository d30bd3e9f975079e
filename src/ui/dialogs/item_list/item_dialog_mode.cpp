/*
 * Answers which genre an item belongs to and what each dialog mode offers, without any state. The
 * mode questions build on each other: a mode that offers throwing away also allows multiple
 * selection, and one that allows this also has the buttons for own items.
 */
#include "ui/dialogs/item_list/item_dialog_mode.h"

namespace zorvi {

using enum ItemDialogMode;

ItemGenreType GenreOf(ItemType itemType, ItemProtectorType protectorType) {
    if (itemType == ItemType::General) return ItemGenreType::General;
    if (itemType == ItemType::Weapon) return ItemGenreType::Weapon;
    switch (protectorType) {
        case ItemProtectorType::Helmet: return ItemGenreType::Helmet;
        case ItemProtectorType::Armor: return ItemGenreType::Armor;
        case ItemProtectorType::Boots: return ItemGenreType::Boots;
        case ItemProtectorType::Shield: return ItemGenreType::Shield;
        case ItemProtectorType::Pants: return ItemGenreType::Pants;
    }
    // Reached when an item that is neither general nor a weapon comes with a protector type
    // outside the cases above.
    throw std::runtime_error("Invalid ItemGenre");
}

ItemGenreType GenreOf(const ItemBase& item) {
    const auto protector = item.As<ItemProtector>();
    // Helmet is a mere filler here, ignored for general items and weapons.
    return GenreOf(item.ItemType, protector ? protector->ItemProtectorType : ItemProtectorType::Helmet);
}

bool OffersGenre(ItemDialogMode mode, ItemGenreType opened, ItemGenreType genre) {
    using enum ItemGenreType;
    // Tested before the mode, so the opened genre has its tab in every mode. For OwnEquipList it
    // is the only one.
    if (genre == opened) return true;
    switch (mode) {
        case BlacksmithRefine: return genre != General;
        case BlacksmithChangeElement: return genre == Weapon;
        case OwnItemListSelectShortcut: return genre == General || genre == Weapon || genre == Shield;
        case OwnEquipList: return false;
        default: return true;
    }
}

bool AllowsMultipleSelection(ItemDialogMode mode) {
    return mode == ShopSell || OffersThrowAway(mode);
}

bool OffersOwnItemButtons(ItemDialogMode mode) {
    return mode == OwnItemListSelectShortcut || AllowsMultipleSelection(mode);
}

bool OffersThrowAway(ItemDialogMode mode) {
    return mode == OwnItemList || mode == OwnItemListInButtle || mode == OwnEquipList;
}

}  // namespace zorvi
