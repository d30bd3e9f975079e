/*
 * Fills the item buttons of both hands from the player's shortcuts and acts on their clicks.
 * InitButtonItemShortcut stores the owned items in itemShortcutArray, which the counts and the
 * clicks then read. A click consumes the item or equips it, and a use ends in CallBackItemUse,
 * which brings the HUD up to date.
 */
#include "ui/hud/item_shortcuts.h"

namespace zorvi {
namespace {

constexpr int ITEM_SLOT_COUNT = ShortcutManager::ITEM_SHORTCUT_COUNT;

// Of the protectors only a shield passes; any other equipment does, and a consumable does not.
bool IsHeldInHand(const ItemBase& item) {
    const auto protector = item.As<ItemProtector>();
    return protector ? protector->ItemProtectorType == ItemProtectorType::Shield : item.IsEquipment();
}

}  // namespace

void ItemShortcuts::OnCreate() {
    for (const HudButtonSet* hand : hands)
        for (int slot = 0; slot < ITEM_SLOT_COUNT; ++slot)
            hand->buttonItemShortcutArray[slot]->GetButton().onClick.Add([this, slot] { OnClickButtonShortcut(slot); });
}

void ItemShortcuts::InitButtonItemShortcut() {
    const ShortcutManager& shortcuts = PlayerCharacter().ShortcutManager;
    for (int slot = 0; slot < ITEM_SLOT_COUNT; ++slot) {
        const ItemPtr owned = itemShortcutArray[slot] = shortcuts.GetShortcutItem(slot);
        // Without an owned item, the master data still supplies a picture for the slot's ID. The
        // stored entry stays null, so such a button shows a count of 0 and its click does nothing.
        // If both lookups give null, the button is hidden.
        const ItemPtr shown = owned ? owned : Game().ItemManagerMaster().GetItem(shortcuts.GetShortcutItemID(slot));
        for (const HudButtonSet* hand : hands) {
            ItemButton& button = *hand->buttonItemShortcutArray[slot];
            button.Object().SetActive(shown != nullptr);
            if (shown) button.Show(*shown);
        }
    }
    RefreshItemShortcutRemainingItemCount();
}

void ItemShortcuts::RefreshItemShortcutRemainingItemCount() {
    for (const HudButtonSet* hand : hands)
        for (int slot = 0; slot < ITEM_SLOT_COUNT; ++slot)
            hand->buttonItemShortcutArray[slot]->SetCount(OwnedCount(itemShortcutArray[slot]));
}

void ItemShortcuts::OnClickButtonShortcut(ItemShortcutPos slot) {
    ZorviCharacter* hero = AbleHero();
    const ItemPtr item = itemShortcutArray.at(slot);
    if (!hero || !item) return;
    if (!item->IsEquipment())
        Consume(*hero, *item);
    else if (IsHeldInHand(*item))
        PlayerCharacter().EquipManager.EquipItem(item);
    zorviLevelManager->RefreshPlayerInfoArea();
}

void ItemShortcuts::CallBackItemUse(const ItemBase& item) {
    if (item.BuffInfo.IsTimed()) buffIconArea->AddItemBuffIconToBuffIconArea(item);
    RefreshItemShortcutRemainingItemCount();
    zorviLevelManager->RefreshBloodFrame();
}

void ItemShortcuts::Consume(ZorviCharacter& hero, const ItemBase& item) {
    // The stored item does not prove that any are left, so the inventory is asked by ID before the
    // hero uses it.
    if (PlayerCharacter().ItemManager.GetSameItemIDCount(item.ID) <= 0)
        return Refuse(KEY::MSG_TEMPLATE_ITEM_COUNT_ZERO);
    hero.UseItem(item);
    CallBackItemUse(item);
}

int ItemShortcuts::OwnedCount(const ItemPtr& item) const {
    return item ? PlayerCharacter().ItemManager.GetSameItemIDCount(item->ID) : 0;
}

}  // namespace zorvi
