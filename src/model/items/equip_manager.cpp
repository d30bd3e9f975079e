/*
 * Holds a character's weapon and five protectors and keeps its status and buffs in step with them.
 * A change swaps the slot, then the bonuses, then settles the clash between a two-handed weapon
 * and a shield, and after that tells the listeners and skills. An empty slot holds a placeholder
 * item instead of null, so slots are dereferenced without a test. AssignSlots fills the slots
 * without touching status, buffs or events.
 */
#include "model/items/equip_manager.h"

#include "foundation/co.h"
#include "foundation/zorvi_util.h"
#include "model/event.h"

namespace zorvi {
namespace {

using ZorviUtil::GetPrefsKey;

struct SlotKeys {
    const char* id;
    const char* subID;
};

constexpr SlotKeys WEAPON_KEYS = {"P_K_P_WEP_ID", "P_K_P_WEP_SID"};

/// In the order of ItemProtectorType, which is also the order of saving.
constexpr struct ProtectorSlot {
    ItemProtectorType type;
    std::shared_ptr<ItemProtector> EquipManager::*worn;
    SlotKeys keys;
} PROTECTOR_SLOTS[] = {
    {ItemProtectorType::Helmet, &EquipManager::Helmet, {"P_K_P_MET_ID", "P_K_P_MET_SID"}},
    {ItemProtectorType::Armor, &EquipManager::Armor, {"P_K_P_ARM_ID", "P_K_P_ARM_SID"}},
    {ItemProtectorType::Boots, &EquipManager::Boots, {"P_K_P_BOT_ID", "P_K_P_BOT_SID"}},
    {ItemProtectorType::Shield, &EquipManager::Shield, {"P_K_P_SHD_ID", "P_K_P_SHD_SID"}},
    {ItemProtectorType::Pants, &EquipManager::Pants, {"P_K_P_PNT_ID", "P_K_P_PNT_SID"}},
};

const ProtectorSlot& SlotOf(ItemProtectorType type) {
    const auto index = static_cast<size_t>(type);
    if (index >= std::size(PROTECTOR_SLOTS)) throw std::runtime_error("Invalid Protector type");
    return PROTECTOR_SLOTS[index];
}

/// Adds an item's attack or defence to the status, or with a `sign` of -1 takes it off.
void ReflectItemStatus(StatusManager& status, const ItemBase& item, int sign) {
    // An item that is not a weapon must be a protector, as the second cast is not tested. Changing
    // armor of DEF 10 for one of 15 gives -10, then +15, so Def rises by 5.
    if (const auto weapon = item.As<ItemWeapon>())
        status.Change(weapon->ItemWeaponType == ItemWeaponType::Staff ? StatusType::Matk : StatusType::Atk,
                      sign * weapon->ATK());
    else
        status.Change(StatusType::Def, sign * item.As<ItemProtector>()->DEF());
}

template <class Kind>
std::shared_ptr<Kind> Owned(const ItemManager& inventory, std::string_view id, int subID) {
    const ItemPtr item = inventory.GetItem(id, subID);
    return item ? item->As<Kind>() : nullptr;
}

template <class Kind>
std::shared_ptr<Kind> ReadOwned(const ItemManager& inventory, const SaveReader& in, SlotKeys keys, int slot) {
    return Owned<Kind>(inventory, in.Required<std::string>(GetPrefsKey(keys.id, slot), ""),
                       in.Required(GetPrefsKey(keys.subID, slot), CO::PREFS_INVALID_INT_VALUE));
}

}  // namespace

EquipManager::EquipManager(ItemManager& inventory, BuffInfoManager& buffs, StatusManager& status, SkillManager& skills)
    : Weapon(inventory.GetNotEquipWeapon()), inventory(inventory), buffs(buffs), status(status), skills(skills) {
    for (const ProtectorSlot& slot : PROTECTOR_SLOTS) this->*slot.worn = inventory.GetNotEquipProtector(slot.type);
}

void EquipManager::ClearEvents() {
    DungeonCharacterChangeEquipEvent = nullptr;
    CharacterDialogCharacterChangeEquipEvent = nullptr;
    UpdateBuffWhenChangeWeapon = nullptr;
    UpdateBuffWhenChangeProtector = nullptr;
}

void EquipManager::ChangeWeapon(std::shared_ptr<ItemWeapon> newWeapon) {
    // Null and the worn weapon itself both mean taking it off, so choosing the same weapon twice
    // removes it.
    if (!newWeapon || IsEquiped(newWeapon)) newWeapon = inventory.GetNotEquipWeapon();
    // The old weapon comes back as a temporary that lives until the call ends, so the reference
    // stays valid even if the slot was its last owner.
    SwapBonuses(*std::exchange(Weapon, newWeapon), *newWeapon);
    if (newWeapon->Is2HandWeapon()) RemoveEquipProtector(ItemProtectorType::Shield);

    AnnounceChange();
    Raise(UpdateBuffWhenChangeWeapon, newWeapon->ItemWeaponType);
    skills.UpdateExecuteBuffSkillContents();
}

// `type` picks the slot and is not compared with the item's own type, so callers must pass a
// matching pair.
void EquipManager::ChangeProtector(std::shared_ptr<ItemProtector> newProtector, ItemProtectorType type) {
    if (!newProtector || IsEquiped(newProtector)) newProtector = inventory.GetNotEquipProtector(type);
    SwapBonuses(*std::exchange(this->*SlotOf(type).worn, newProtector), *newProtector);
    // Emptying the shield slot must leave a two-handed weapon on. Without the placeholder test,
    // the removal in ChangeWeapon would take the new weapon off again.
    if (type == ItemProtectorType::Shield && !newProtector->IsPlaceholder() && Weapon->Is2HandWeapon())
        RemoveEquipWeapon();

    AnnounceChange();
    Raise(UpdateBuffWhenChangeProtector, type);
    skills.UpdateExecuteBuffSkillContents();
}

void EquipManager::SwapBonuses(const ItemBase& worn, const ItemBase& next) {
    // The old bonuses go first: RemoveBuff works by SourceID, so in the other order it could take
    // the new buff away when both items share one.
    ReflectItemStatus(status, worn, -1);
    buffs.RemoveBuff(worn.BuffInfo.SourceID);
    ReflectItemStatus(status, next, +1);
    buffs.UseBuff(next.BuffInfo);
}

void EquipManager::AnnounceChange() {
    Raise(DungeonCharacterChangeEquipEvent);
    Raise(CharacterDialogCharacterChangeEquipEvent);
    skills.ExecutePassiveSkill();
}

void EquipManager::EquipItem(const ItemPtr& item) {
    // ChangeWeapon and ChangeProtector would take a worn item off, so it has to stop here. Unlike
    // there, the item must not be null.
    if (IsEquiped(item)) return;
    if (const auto weapon = item->As<ItemWeapon>()) return ChangeWeapon(weapon);
    if (const auto protector = item->As<ItemProtector>())
        return ChangeProtector(protector, protector->ItemProtectorType);
    throw std::runtime_error("Invalid Equip type");
}

void EquipManager::RemoveEquip(const ItemPtr& item) {
    if (item->As<ItemWeapon>()) return RemoveEquipWeapon();
    if (const auto protector = item->As<ItemProtector>()) return RemoveEquipProtector(protector->ItemProtectorType);
    throw std::runtime_error("Invalid Equip type");
}

bool EquipManager::IsEquiped(const ItemPtr& item) const {
    if (!item || item->IsPlaceholder()) return false;
    // Compares objects, not IDs, so a clone of a worn item does not count as worn.
    return item == Weapon || std::ranges::count(Protectors(), item.get()) > 0;
}

const std::shared_ptr<ItemProtector>& EquipManager::Protector(ItemProtectorType type) const {
    return this->*SlotOf(type).worn;
}

std::array<const ItemProtector*, 5> EquipManager::Protectors() const {
    // This order differs from ItemProtectorType, so the result must not be indexed by it.
    return {Helmet.get(), Armor.get(), Pants.get(), Shield.get(), Boots.get()};
}

float EquipManager::GetProtectorResistancePercentOfBadStatus(BadStatusType type) const {
    float percent = 0.0f;
    for (const ItemProtector* protector : Protectors()) percent += protector->GetResistancePercentOfBadStatus(type);
    return percent;
}

void EquipManager::AssignSlots(const EquipManager& source) {
    const auto assign = [&]<class Kind>(std::shared_ptr<Kind>& mine, const std::shared_ptr<Kind>& theirs) {
        const int subID = source.inventory.ListItem.StoredSubID(theirs->ID, theirs->SubID);
        const auto counterpart = Owned<Kind>(inventory, theirs->ID, subID);
        // With no counterpart in this inventory, the slot gets a copy of its own and does not
        // share the source's item.
        mine = counterpart ? counterpart : std::static_pointer_cast<Kind>(theirs->Clone());
    };
    assign(Weapon, source.Weapon);
    for (const ProtectorSlot& slot : PROTECTOR_SLOTS) assign(this->*slot.worn, source.*slot.worn);
}

void EquipManager::Write(SaveWriter& out, int slot) const {
    const auto write = [&](SlotKeys keys, const ItemBase& item) {
        out.Write(GetPrefsKey(keys.id, slot), item.ID);
        out.Write(GetPrefsKey(keys.subID, slot), inventory.ListItem.StoredSubID(item.ID, item.SubID));
    };
    write(WEAPON_KEYS, *Weapon);
    for (const auto& [type, worn, keys] : PROTECTOR_SLOTS) write(keys, *(this->*worn));
}

void EquipManager::Read(const SaveReader& in, int slot) {
    // Loading goes through the normal change, so bonuses and events follow. The weapon comes
    // first: if a save names both a two-handed weapon and a shield, the shield, read later, takes
    // the weapon off.
    ChangeWeapon(ReadOwned<ItemWeapon>(inventory, in, WEAPON_KEYS, slot));
    for (const auto& [type, worn, keys] : PROTECTOR_SLOTS) {
        const auto protector = ReadOwned<ItemProtector>(inventory, in, keys, slot);
        // A saved item of another type, such as boots under the helmet keys, leaves the slot
        // empty.
        ChangeProtector(protector && protector->ItemProtectorType == type ? protector : nullptr, type);
    }
}

}  // namespace zorvi
