/*
 * Keeps items in display order and gives copies with the same id distinct sub-ids. Add merges or
 * numbers a piece, Insert renumbers it only on a clash, and Append takes it unchanged. Lookups go
 * either by id and sub-id or by object identity, and both are linear scans.
 */
#include "model/items/item_list.h"

namespace zorvi {

void ItemList::Add(ItemPtr item) {
    // Merging ignores the Count of the incoming piece and adds one. A piece that is appended
    // instead keeps its own Count, which is how a whole stack can be taken in by one call.
    if (const auto stack = item->IsEquipment() ? nullptr : GetGeneralItem(item->ID)) {
        ++stack->Count;
        return;
    }
    item->SubID = GetUniqueSubID(item->ID);
    Append(std::move(item));
}

void ItemList::Insert(int index, ItemPtr item) {
    if (Find(item->ID, item->SubID)) item->SubID = GetUniqueSubID(item->ID);
    // The index is clamped because the list may have shrunk since the removal: index 5 in a list
    // of 3 puts the item at the end.
    items.insert(items.begin() + std::clamp(index, 0, Count()), std::move(item));
}

void ItemList::Remove(const ItemBase& item) {
    if (const int index = IndexOf(item); index >= 0) items.erase(items.begin() + index);
}

int ItemList::IndexOf(const ItemBase& item) const {
    // Compares addresses, so a clone with the same id and sub-id is not found.
    const auto found = std::ranges::find(items, &item, &ItemPtr::get);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

ItemPtr ItemList::Find(std::string_view id, int subID) const {
    const auto found =
        std::ranges::find_if(items, [&](const ItemPtr& item) { return item->SubID == subID && item->ID == id; });
    return found == items.end() ? nullptr : *found;
}

int ItemList::GetUniqueSubID(std::string_view id) const {
    std::set<int> taken;
    for (const ItemPtr& item : items)
        if (item->ID == id) taken.insert(item->SubID);
    // Takes the lowest gap, so numbers of removed copies are used again: with 0, 1 and 3 taken,
    // the result is 2.
    int subID = 0;
    while (taken.contains(subID)) ++subID;
    return subID;
}

std::shared_ptr<ItemGeneral> ItemList::GetGeneralItem(std::string_view id) const {
    // A general id has a single entry when it comes in through Add, and that entry gets sub-id 0.
    const ItemPtr item = Find(id, 0);
    return item ? item->As<ItemGeneral>() : nullptr;
}

// Counts the copies of the id that stand before the wanted one. With sub-ids 2, 0, 5 in list
// order, copy 5 becomes 2, and a copy that is not listed gets 3.
int ItemList::StoredSubID(std::string_view id, int subID) const {
    int earlierCopies = 0;
    for (const ItemPtr& item : items) {
        if (item->ID != id) continue;
        if (item->SubID == subID) break;
        ++earlierCopies;
    }
    return earlierCopies;
}

void ItemList::Sort(const std::function<bool(const ItemBase&, const ItemBase&)>& isBefore) {
    std::ranges::stable_sort(items, [&](const ItemPtr& a, const ItemPtr& b) { return isBefore(*a, *b); });
}

}  // namespace zorvi
