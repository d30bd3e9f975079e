#pragma once

#include "model/items/item_manager.h"

namespace zorvi {

enum class ShortcutType { Skill, Item };
enum class SkillShortcutPagePos { First, Second, Third };

/// Shortcut slots are indices from 0. One out of range throws.
using ItemShortcutPos = int;
using SkillShortcutPos = int;

/// What the HUD's shortcut buttons are bound to: six items, and three pages of five skills. "-1" is an empty slot.
class ShortcutManager final : public SaveData {
public:
    static constexpr int ITEM_SHORTCUT_COUNT = 6;
    static constexpr int SKILL_SHORTCUT_COUNT = 15;
    static constexpr int SKILL_SHORTCUT_COUNT_ON_PAGE = 5;

    ShortcutManager(const ItemManager& itemMaster, const ItemManager& inventory, const SkillManager& skills);
    ShortcutManager(const ShortcutManager&) = delete;

    /// Moves the item to this slot; empties the slot when the item is already there.
    void ChangeItemShortcut(ItemShortcutPos pos, const ItemBase& item);
    void RemoveItemShortcut(const ItemBase& item);
    void ClearItemShortcut(ItemShortcutPos pos) { itemSlots.at(pos) = {}; }
    const std::string& GetShortcutItemID(ItemShortcutPos pos) const { return itemSlots.at(pos).id; }
    int GetShortcutItemSubID(ItemShortcutPos pos) const { return itemSlots.at(pos).subID; }
    /// The owned copy. Null for an empty slot, and while a consumable is used up.
    ItemPtr GetShortcutItem(ItemShortcutPos pos) const;
    bool IsUseItem(const ItemBase* item, ItemShortcutPos pos) const;
    /// Empty for an empty slot.
    std::string GetItemImagePath(ItemShortcutPos pos) const;

    /// Moves the skill to this slot from any other of its page; empties the slot when the skill is already there.
    void ChangeSkillShortcut(SkillShortcutPos pos, const SkillInfo& skill);
    void ClearSkillShortcut(SkillShortcutPos pos);
    void ClearAllSkillShortcut();
    const std::string& GetShortcutSkillID(SkillShortcutPos pos) const { return skillSlots.at(pos); }
    bool IsRegistSkillShortcut(SkillShortcutPos pos) const;
    bool IsUseSkill(const SkillInfo* skill, SkillShortcutPos pos) const;
    /// Empty for an empty slot.
    std::string GetSkillImagePath(SkillShortcutPos pos) const;

    bool IsRegistSkillShortcutOnPage(zorvi::SkillShortcutPagePos page) const;
    bool IsDisplaySkillShortcut(SkillShortcutPos pos) const;
    /// From 1.
    int GetSkillShortcutPageNo() const { return static_cast<int>(SkillShortcutPagePos) + 1; }
    bool IsNeedRotateSkillButton() const;
    /// With `onlyRegisteredPage`, these two pass over pages without a skill.
    void InitSkillShortcutPagePos(bool onlyRegisteredPage);
    void ChangeNextSkillShortcutPagePos(bool onlyRegisteredPage);

    bool IsShortcutAllEmpty(ShortcutType type) const;

    /// Binds what `source` binds, for a character whose inventory is a clone of the source's.
    void AssignSlots(const ShortcutManager& source);

    void Write(SaveWriter& out, int slot) const override;
    void Read(const SaveReader& in, int slot) override;

    zorvi::SkillShortcutPagePos SkillShortcutPagePos = zorvi::SkillShortcutPagePos::First;
    /// Asks the HUD to rebuild its item buttons.
    std::function<void()> RefreshItemShortcutProcess;

private:
    struct ItemSlot {
        std::string id = "-1";
        int subID = 0;
    };

    int StoredSubID(ItemShortcutPos pos) const;
    bool ShowFirstPageFrom(int page, bool onlyRegisteredPage);

    std::array<ItemSlot, ITEM_SHORTCUT_COUNT> itemSlots;
    std::array<std::string, SKILL_SHORTCUT_COUNT> skillSlots;
    const ItemManager& itemMaster;
    const ItemManager& inventory;
    const SkillManager& skills;
};

}  // namespace zorvi
