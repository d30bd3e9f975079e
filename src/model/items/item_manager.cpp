/*
 * Runs an item list through its life: filling it from tables, counting, selecting, using up,
 * drawing random equipment, and saving. ListItem holds the entries, and pieces are cloned before
 * they go into another list, so that lists do not share counts or flags. The master is one of
 * these managers too; shop lists and inventories fetch their items from it through NewItem, so it
 * has to be loaded before them and outlive them.
 */
#include "model/items/item_manager.h"

#include "foundation/co.h"
#include "foundation/zorvi_util.h"
#include "model/items/item_line.h"
#include "model/lookup.h"

namespace zorvi {
namespace {

using ZorviUtil::GetPrefsKey;

constexpr char PREFS_KEY_ITEM_COUNT[] = "ITM_CNT";
constexpr char PREFS_KEY_ITEM_DATA[] = "ITM_DAT";

/// Leaves a stack room to grow within an int.
constexpr int LARGEST_RESTORED_STACK = 1'000'000'000;

// The rolls run from the best rarity down, and a later one happens only after the earlier ones
// missed. With 10 percent for SSR and 20 for SR, SR comes up in 20 percent of the remaining 90,
// which is 18 percent overall. The flags set a floor: isSRorHigher ends at SR and isRareOnly at
// HN, each without making that roll.
ItemRarity DrawRarity(Random& random, bool isRareOnly, bool isSRorHigher) {
    using ZorviUtil::IsHit;
    if (IsHit(random, CO::DROP_ITEM_RARITY_PERCENT_SSR)) return ItemRarity::SSR;
    if (isSRorHigher || IsHit(random, CO::DROP_ITEM_RARITY_PERCENT_SR)) return ItemRarity::SR;
    if (IsHit(random, CO::DROP_ITEM_RARITY_PERCENT_R)) return ItemRarity::R;
    if (isRareOnly || IsHit(random, CO::DROP_ITEM_RARITY_PERCENT_HN)) return ItemRarity::HN;
    return ItemRarity::N;
}

// Works on its own copy of the buff, so the item keeps its unscaled values and a stack is not
// scaled again with each use. Changes to statuses other than HP pass through untouched.
BuffInfo WithHealingScaled(BuffInfo buff, const StatusManager& status) {
    for (StatusChangeInfo& change : buff.Items) {
        if (change.TargetStatusType != StatusType::HP) continue;
        change.ChangeValueMin = status.AdjustHpRecoveryValue(change.ChangeValueMin);
        change.ChangeValueMax = status.AdjustHpRecoveryValue(change.ChangeValueMax);
    }
    return buff;
}

}  // namespace

// The switch has no default; the throw below it catches values outside the enum.
std::string CrystalItemID(ElementType element) {
    switch (element) {
        case ElementType::None: return {};
        case ElementType::Fire: return CO::ITEM_ID_CRYSTAL_RED;
        case ElementType::Earth: return CO::ITEM_ID_CRYSTAL_YELLOW;
        case ElementType::Water: return CO::ITEM_ID_CRYSTAL_BLUE;
    }
    throw std::runtime_error("Invalid ElementType");
}

// Replaces the whole list. The shop table supplies just ids and needs a loaded master, while
// ItemMaster builds records from the rows themselves. Type Empty leaves the list empty. Sorting at
// the end also resets the sort type and direction.
void ItemManager::LoadFromFile(ItemMasterType type, const MasterTables& tables) {
    ListItem.Clear();
    if (type == ItemMasterType::ItemMaster) {
        for (const char* path : {CO::FILE_PATH_ITEM_GENERAL, CO::FILE_PATH_ITEM_WEAPON, CO::FILE_PATH_ITEM_PROTECTOR})
            for (const TableRow& row : tables.Rows(path)) ListItem.Add(GetItemInstanceForMaster(*context, row));
    } else if (type == ItemMasterType::ItemShop) {
        for (const TableRow& row : tables.Rows(CO::FILE_PATH_ITEM_SHOP)) ListItem.Add(Master().NewItem(row.Text(0)));
    }
    FirstSort();
}

// The new manager shares the context and master pointers but owns its items. Adding in list order
// renumbers the copies: sub-ids 3 and 1 become 0 and 1. The last changed selection index is not
// carried over.
ItemManager ItemManager::Clone() const {
    ItemManager copy(*context, master);
    copy.SortType = SortType;
    copy.IsSortASC = IsSortASC;
    for (const ItemPtr& item : ListItem) {
        ItemPtr piece = item->Clone();
        // The stack size is set before Add, which appends the piece with the Count it has.
        piece->Count = item->Count;
        copy.ListItem.Add(std::move(piece));
    }
    return copy;
}

const ItemManager& ItemManager::Master() const {
    // A list made without a master fails here, on first need, not when it is constructed.
    if (!master) throw std::logic_error("This item list has no master");
    return *master;
}

ItemPtr ItemManager::GetItem(std::string_view id, int subID) const {
    return ListItem.Find(id, subID);
}

ItemPtr ItemManager::NewItem(std::string_view id) const {
    return Known(GetItem(id), "item id", id).Clone();
}

// Each equipment entry counts as one piece, whatever its sub-id, while a general entry counts its
// stack: three copies of a sword give 3, one stack of 12 potions gives 12.
int ItemManager::GetSameItemIDCount(std::string_view id) const {
    int count = 0;
    for (const ItemPtr& item : ListItem)
        if (item->ID == id) count += item->IsEquipment() ? 1 : item->Count;
    return count;
}

int ItemManager::GetGeneralItemCount(std::string_view id) const {
    const ItemPtr item = GetItem(id);
    return item ? item->Count : 0;
}

ItemPtr ItemManager::GetCrystalItem(ElementType element) const {
    return GetItem(CrystalItemID(element));
}

int ItemManager::GetHasCrystalItemCount(ElementType element) const {
    return GetGeneralItemCount(CrystalItemID(element));
}

bool ItemManager::HasTargetItemType(ItemType itemType) const {
    return std::ranges::any_of(ListItem, [&](const ItemPtr& item) { return item->ItemType == itemType; });
}

bool ItemManager::IsSelectedItemContainLocked() const {
    return std::ranges::any_of(ListItem, [](const ItemPtr& item) { return item->IsSelect && item->IsLock; });
}

void ItemManager::SetIsSelectItem(int index, bool isSelect) {
    // An index outside the list throws here, before it is remembered as the last change.
    ListItem[index]->IsSelect = isSelect;
    ItemIndexLastChangeSelectState = index;
}

// Going through SetIsSelectItem leaves the last index of the list as the latest change; an empty
// list leaves the old value.
void ItemManager::SetIsSelectAllItem(bool isSelect) {
    for (int index = 0; index < ListItem.Count(); ++index) SetIsSelectItem(index, isSelect);
}

// Each piece gets its own clone, because equipment copies become separate entries with their own
// sub-id and state. A count of 0 or less adds nothing.
void ItemManager::AddCopies(const ItemBase& item, int count) {
    for (int piece = 0; piece < count; ++piece) ListItem.Add(item.Clone());
}

// Takes the listed object itself; a clone with the same id has no effect. Because both are one
// object, item.Count already shows the lowered value in the check below. Removal may destroy the
// item, so callers that read it afterwards must hold a reference.
void ItemManager::DecrementItemCount(const ItemBase& item, int decCount) {
    const int index = ListItem.IndexOf(item);
    if (index < 0) return;
    ListItem[index]->Count -= decCount;
    if (item.Count <= 0) RemoveItem(item);
}

void ItemManager::UseItem(const ItemBase& item, BuffInfoManager& buffs, ItemUser* user) {
    // Feedback comes first, so an unknown name throws while the piece is still in the list and no
    // buff has been applied.
    if (user && item.IsUseFeedback() && !user->PlayItemFeedback(item.UseFeedbackName))
        throw std::runtime_error("Invalid feedbacks name");

    const auto lastPiece = item.shared_from_this();  // The list may let go of it now.
    DecrementItemCount(item);
    // Healing is scaled by the status of the buff target. This step also runs without a user,
    // whereas the cures below need a body to act on.
    if (item.BuffInfo.IsRegistBuff()) buffs.UseBuff(WithHealingScaled(item.BuffInfo, buffs.Target()));
    if (!user) return;
    for (const BadStatusEffectInfo& cure : item.BadStatusEffectInfoList) user->RecoveryBadStatus(cure.BadStatusType);
}

ItemPtr ItemManager::GetLotteryRarityItem(std::string_view itemID, bool isRareOnly, bool isSRorHigher,
                                          Difficulty difficulty) const {
    ItemPtr item = NewItem(itemID);
    if (!item->IsEquipment()) return item;
    item->ItemRarity = DrawRarity(context->model.random, isRareOnly, isSRorHigher);
    // N carries no rare contents, so nothing is drawn or injected.
    if (item->ItemRarity == ItemRarity::N) return item;

    // A protector leaves weaponType at its default, which the pool does not look at for that type.
    RareContentTarget target{item->ItemType};
    if (const auto weapon = item->As<ItemWeapon>()) target.weaponType = weapon->ItemWeaponType;
    item->InjectRareContent(context->rareContents.GetRandomIDCsv(target, item->ItemRarity, difficulty));
    return item;
}

// Gems, gold and crystals take their count from the drop; other items keep the count of the clone.
ItemPtr ItemManager::CarriedItem(const ItemBase& item, DropCounts counts) {
    ItemPtr carried = item.Clone();
    if (item.ID == CO::ITEM_ID_GEM) carried->Count = counts.gem;
    if (item.ID == CO::ITEM_ID_GOLD) carried->Count = counts.gold;
    if (item.IsCrystal()) carried->Count = counts.crystal;
    return carried;
}

std::shared_ptr<ItemWeapon> ItemManager::GetNotEquipWeapon() const {
    return std::make_shared<ItemWeapon>(*context);
}

std::shared_ptr<ItemProtector> ItemManager::GetNotEquipProtector(ItemProtectorType type) const {
    // A value without an enumerator has no name, which is how an invalid cast is caught.
    if (EnumName(type).empty()) throw std::runtime_error("Invalid Protector type");
    return std::make_shared<ItemProtector>(*context, type);
}

// List order is part of the save: Read adds the items in the same order, and this numbers the
// copies as StoredSubID predicts. Sort type and direction are not written.
void ItemManager::Write(SaveWriter& out, int slot) const {
    out.Write(GetPrefsKey(PREFS_KEY_ITEM_COUNT, slot), ListItem.Count());
    for (int index = 0; index < ListItem.Count(); ++index)
        out.Write(GetPrefsKey(PREFS_KEY_ITEM_DATA, slot, index), ToOwnItemLine(*ListItem[index]));
}

void ItemManager::Read(const SaveReader& in, int slot) {
    ListItem.Clear();
    // The count alone decides how many lines are read, so lines left under higher indexes by a
    // longer list do no harm.
    const int count = in.NotNegative(in.Required(GetPrefsKey(PREFS_KEY_ITEM_COUNT, slot), 0), "item count");
    for (int index = 0; index < count; ++index) {
        const auto line = in.Required<std::string>(GetPrefsKey(PREFS_KEY_ITEM_DATA, slot, index), "");
        ItemPtr item = GetItemInstanceForOwnItem(line, [this](std::string_view id) { return Master().NewItem(id); });
        // The check comes before Add, so an item with a rejected stack size does not enter the
        // list.
        in.InRange(item->Count, 1, LARGEST_RESTORED_STACK, "stack size");
        ListItem.Add(std::move(item));
    }
}

}  // namespace zorvi
