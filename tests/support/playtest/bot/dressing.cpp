// The bot at its character sheet.

#include "support/playtest/bot/appraisal.h"
#include "support/playtest/bot/menus.h"

namespace playtest {
namespace {

// The item shortcuts are split in half, HP potions first and SP potions after them.
constexpr int SLOTS_FOR_EACH_KIND = ShortcutManager::ITEM_SHORTCUT_COUNT / 2;

void Choose(Menus& menus, const std::string& slotButton, const ItemBase& item) {
    menus.Tap("ButtonCharacter");
    menus.Tap(slotButton);
    // Gear slots need no change of genre here; potions do.
    if (!item.IsEquipment()) menus.ShowGenre(ItemGenreType::General);
    menus.Pick(item);
    menus.Tap("ButtonItemUse");
    // Closed twice, once for the item list and once for the character sheet beneath it.
    menus.Close();
    menus.Close();
}

/// The weakest in the first slot, so that it is used up first.
void SetPotionShortcuts(Menus& menus, StatusType what, int firstSlot) {
    std::vector<ItemPtr> potions = Potions(menus.Hero().ItemManager, what);
    // Only shrinks the list, keeping the strongest. Slots are then filled from the end of the half
    // backwards: with two slots from 0, the strongest goes to 1 and the next to 0. A lone potion
    // takes the last slot.
    potions.resize(std::min<size_t>(potions.size(), SLOTS_FOR_EACH_KIND));
    for (int slot = firstSlot + SLOTS_FOR_EACH_KIND; const ItemPtr& potion : potions)
        if (menus.Hero().ShortcutManager.GetShortcutItemID(--slot) != potion->ID)
            Choose(menus, fmt::format("ButtonItemShortcutArray_{}", slot), *potion);
}

}  // namespace

void DressUp(Menus& menus) {
    const PlayerCharacter& hero = menus.Hero();
    // A genre with no fitting item, or with its best already worn, opens no menu.
    for (const ItemGenreType genre : GearGenres(menus.build))
        if (const ItemPtr best = BestGear(hero.ItemManager, genre, hero, menus.build, Power);
            best && !hero.EquipManager.IsEquiped(best))
            Choose(menus, fmt::format("ButtonEquip{}", EnumName(genre)), *best);
    SetPotionShortcuts(menus, StatusType::HP, 0);
    SetPotionShortcuts(menus, StatusType::SP, SLOTS_FOR_EACH_KIND);
}

}  // namespace playtest
