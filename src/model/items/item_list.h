#pragma once

#include "model/items/item_kinds.h"

namespace zorvi {

/// Items in order: one entry for each general ID, and one for each copy of a weapon or protector.
/// An item keeps its sub-id for as long as it is owned, so equipment and shortcuts stay on their copy.
class ItemList {
public:
    /// Takes in one new piece: it raises the stack of its ID by one, or is appended under a free sub-id.
    void Add(ItemPtr item);
    /// Lists an item as it is. For lists that show items which another list owns.
    void Append(ItemPtr item) { items.push_back(std::move(item)); }
    /// Puts a removed item back, under its old sub-id unless another copy has taken that.
    void Insert(int index, ItemPtr item);
    void Remove(const ItemBase& item);
    void Clear() { items.clear(); }

    /// -1 unless this very object is listed.
    int IndexOf(const ItemBase& item) const;
    /// Null when there is none.
    ItemPtr Find(std::string_view id, int subID) const;
    int GetUniqueSubID(std::string_view id) const;
    std::shared_ptr<ItemGeneral> GetGeneralItem(std::string_view id) const;

    /// The sub-id that the copy (id, subID) has once the list has been saved and read back, when copies are
    /// numbered in list order. A copy that is not listed gets one that no listed copy will have.
    int StoredSubID(std::string_view id, int subID) const;

    int Count() const { return static_cast<int>(items.size()); }
    const ItemPtr& operator[](int index) const { return items.at(index); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    /// Keeps the order of entries that compare equal.
    void Sort(const std::function<bool(const ItemBase&, const ItemBase&)>& isBefore);

private:
    std::vector<ItemPtr> items;
};

}  // namespace zorvi
