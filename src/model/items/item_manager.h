#pragma once

#include "model/items/item_list.h"
#include "model/items/item_user.h"

namespace zorvi {

enum class ItemMasterType { Empty, ItemMaster, ItemShop };
enum class ItemSortType { Price, Rarity, ItemType };

/// The item id of an element's crystal; empty for no element.
std::string CrystalItemID(ElementType element);

/// How many pieces a drop of gems, gold or crystals holds.
struct DropCounts {
    int gem = 1, gold = 1, crystal = 1;
};

/// A list of items and its order: the item master, the shop's goods, an inventory, or a view of one of them.
class ItemManager final : public SaveData {
public:
    /// An empty list. An inventory is given the master, to rebuild its items from a save.
    explicit ItemManager(const ItemContext& context, const ItemManager* master = nullptr)
        : context(&context), master(master) {}
    ItemManager(ItemManager&&) = default;
    ItemManager& operator=(ItemManager&&) = default;

    /// Fills the list from the tables of that type, and sorts it.
    void LoadFromFile(ItemMasterType type, const MasterTables& tables);
    /// With copies of the items, their sub-ids numbered again in list order.
    ItemManager Clone() const;

    /// Null when there is none.
    ItemPtr GetItem(std::string_view id, int subID = 0) const;
    /// A fresh piece of this master's record. Throws for an unknown id.
    ItemPtr NewItem(std::string_view id) const;
    /// The size of a stack, or the number of copies.
    int GetSameItemIDCount(std::string_view id) const;
    int GetGeneralItemCount(std::string_view id) const;
    /// Null for no element, or when none is owned.
    ItemPtr GetCrystalItem(ElementType element) const;
    int GetHasCrystalItemCount(ElementType element) const;
    bool HasTargetItemType(ItemType itemType) const;
    bool IsSelectedItemContainLocked() const;

    void SetIsSelectItem(int index, bool isSelect);
    void SetIsSelectAllItem(bool isSelect);
    /// Adds `count` fresh pieces of an item.
    void AddCopies(const ItemBase& item, int count = 1);
    /// The entry leaves the list when nothing is left of it.
    void DecrementItemCount(const ItemBase& item, int decCount = 1);
    void RemoveItem(const ItemBase& item) { ListItem.Remove(item); }
    /// Uses one piece up. The caller checks that it is usable and owned. `user` is null outside a dungeon.
    void UseItem(const ItemBase& item, BuffInfoManager& buffs, ItemUser* user);

    void Sort();
    void FirstSort();
    void NextSort();
    std::string SortName() const;

    /// A fresh piece of this master's record; a weapon or protector gets its rarity and rare contents drawn.
    ItemPtr GetLotteryRarityItem(std::string_view itemID, bool isRareOnly, bool isSRorHigher,
                                 Difficulty difficulty) const;
    /// What the pickup of a dropped item carries: a copy, with its count.
    static ItemPtr CarriedItem(const ItemBase& item, DropCounts counts);

    std::shared_ptr<ItemWeapon> GetNotEquipWeapon() const;
    std::shared_ptr<ItemProtector> GetNotEquipProtector(ItemProtectorType type) const;

    void Write(SaveWriter& out, int slot) const override;
    void Read(const SaveReader& in, int slot) override;

    ItemList ListItem;
    int ItemIndexLastChangeSelectState = 0;
    ItemSortType SortType = ItemSortType::ItemType;
    bool IsSortASC = true;

private:
    const ItemManager& Master() const;

    const ItemContext* context;
    const ItemManager* master;
};

}  // namespace zorvi
