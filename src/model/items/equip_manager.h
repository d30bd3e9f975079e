#pragma once

#include "model/items/item_manager.h"

namespace zorvi {

/// The six equipment slots of a character. It keeps status, buffs and passive skills in step with them.
/// A slot is never null: an empty one holds a placeholder.
class EquipManager final : public SaveData, public WeaponHolder {
public:
    EquipManager(ItemManager& inventory, BuffInfoManager& buffs, StatusManager& status, SkillManager& skills);
    EquipManager(const EquipManager&) = delete;

    std::function<void()> DungeonCharacterChangeEquipEvent, CharacterDialogCharacterChangeEquipEvent;
    /// With the type of the weapon now held.
    std::function<void(ItemWeaponType)> UpdateBuffWhenChangeWeapon;
    /// With the slot that changed.
    std::function<void(ItemProtectorType)> UpdateBuffWhenChangeProtector;
    void ClearEvents();

    /// Null, or the item already worn, empties the slot. A two-handed weapon and a shield take each other off.
    void ChangeWeapon(std::shared_ptr<ItemWeapon> newWeapon);
    void ChangeProtector(std::shared_ptr<ItemProtector> newProtector, ItemProtectorType type);
    void RemoveEquipWeapon() { ChangeWeapon(nullptr); }
    void RemoveEquipProtector(ItemProtectorType type) { ChangeProtector(nullptr, type); }
    /// Puts an item on, unless it is worn already.
    void EquipItem(const ItemPtr& item);
    /// Empties the slot that the item belongs in.
    void RemoveEquip(const ItemPtr& item);

    bool IsEquiped(const ItemPtr& item) const;
    bool IsWeaponUnarmed() const { return Weapon->IsPlaceholder(); }
    ItemWeaponType EquippedWeaponType() const override { return Weapon->ItemWeaponType; }
    const std::shared_ptr<ItemProtector>& Protector(ItemProtectorType type) const;
    /// Helmet, armour, pants, shield and boots: the order in which their options act.
    std::array<const ItemProtector*, 5> Protectors() const;
    float GetProtectorResistancePercentOfBadStatus(BadStatusType type) const;

    /// Wears this inventory's counterparts of what `source` wears, without touching status or buffs.
    /// For a cloned character, whose status already holds the bonuses.
    void AssignSlots(const EquipManager& source);

    void Write(SaveWriter& out, int slot) const override;
    /// Equips what it reads; the inventory, skills and buffs have to be read first.
    void Read(const SaveReader& in, int slot) override;

    /// Changed only through the operations above.
    std::shared_ptr<ItemWeapon> Weapon;
    std::shared_ptr<ItemProtector> Helmet, Armor, Boots, Shield, Pants;

private:
    void SwapBonuses(const ItemBase& worn, const ItemBase& next);
    void AnnounceChange();

    ItemManager& inventory;
    BuffInfoManager& buffs;
    StatusManager& status;
    SkillManager& skills;
};

}  // namespace zorvi
