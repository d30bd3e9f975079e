/*
 * Orders the list by price, rarity or catalogue position, and steps through these orders in both
 * directions. SortType and IsSortASC hold the current choice, and changing them has no effect on
 * the list until Sort runs.
 */
#include "foundation/zorvi_util.h"
#include "model/items/item_manager.h"

namespace zorvi {
namespace {

std::pair<int, int> CatalogueOrder(const ItemBase& item) {
    return {item.SortOrder, ZorviUtil::StringToInt(item.ID)};
}

// The fixed 0 makes items with the same price or rarity compare equal, which lets Sort settle the
// tie by catalogue.
std::pair<int, int> SortKey(const ItemBase& item, ItemSortType type) {
    if (type == ItemSortType::Price) return {item.Price, 0};
    if (type == ItemSortType::Rarity) return {static_cast<int>(item.ItemRarity), 0};
    return CatalogueOrder(item);
}

}  // namespace

void ItemManager::Sort() {
    ListItem.Sort([this](const ItemBase& a, const ItemBase& b) {
        const auto order = SortKey(a, SortType) <=> SortKey(b, SortType);
        // Ties follow the catalogue upwards even in a descending sort: two items at price 50 keep
        // the same order between them in both directions.
        if (std::is_eq(order)) return CatalogueOrder(a) < CatalogueOrder(b);
        return IsSortASC ? std::is_lt(order) : std::is_gt(order);
    });
}

void ItemManager::FirstSort() {
    SortType = ItemSortType::ItemType;
    IsSortASC = true;
    Sort();
}

void ItemManager::NextSort() {
    constexpr auto TYPES = EnumValues<ItemSortType>();
    // The type moves on only after its descending turn: Price up, Price down, Rarity up, and so
    // on, with ItemType down wrapping to Price up. The test must come before the flip below.
    if (!IsSortASC) SortType = TYPES[(static_cast<size_t>(SortType) + 1) % TYPES.size()];
    IsSortASC = !IsSortASC;
    Sort();
}

std::string ItemManager::SortName() const {
    // The titles are picked by enum value, so they must stay in the order of ItemSortType.
    constexpr std::array TITLES = {KEY::SORT_TITLE_PRICE, KEY::SORT_TITLE_RARITY, KEY::SORT_TITLE_ITEM_TYPE};
    const TextManager& texts = context->model.texts;
    return fmt::format("{} [{}]", texts.Get(TITLES.at(static_cast<size_t>(SortType))),
                       texts.Get(IsSortASC ? KEY::SORT_ORDER_LOW : KEY::SORT_ORDER_HIGH));
}

}  // namespace zorvi
