/*
 * Carries out what the player chooses for an owned item. The use button has three meanings:
 * changing a shortcut slot, toggling equipment, or using a consumable. UseCaption and Use pick
 * among them in the same order, so a change to one needs the matching change in the other.
 * Completed actions commit through the browser, and discarding waits for the player's confirmation
 * first.
 */
#include "ui/dialogs/item_list/own_item_actions.h"

#include "foundation/util/scene_helpers.h"

namespace zorvi {

void OwnItemActions::Describe(Fields& fields) {
    ItemListPart::Describe(fields);
    BIND(fields, buttonItemUse, buttonItemLock, buttonItemThrowAway, buttonThrowAwayAllSelectItem);
    BIND(fields, dialogConfirmSelectItemProcess);
    imageLock = fields.Resolve<Image>("ButtonItemLock/Image");
}

void OwnItemActions::AttachEvent() {
    OnClick(*buttonItemUse, [this](ItemPtr item) { Use(item); });
    OnClick(*buttonItemLock, [this](ItemPtr item) { ToggleLock(*item); });
    OnClick(*buttonItemThrowAway, [this](ItemPtr item) { ThrowAway(item); });
    buttonThrowAwayAllSelectItem->onClick.Add([this] { ThrowAwaySelected(); });
}

void OwnItemActions::Show(const ItemBase& item) {
    buttonItemUse->Caption().SetText(Texts().Get(UseCaption(item)));
    imageLock->SetSprite(item.GetLockButtonImagePath());
}

KEY OwnItemActions::UseCaption(const ItemBase& item) const {
    const zorvi::PlayerCharacter& hero = PlayerCharacter();
    // Shortcut mode is tested before the kind of item, so equipment also gets the register or
    // remove caption while a slot is being filled.
    if (browser->IsChoosingShortcut()) {
        const bool isInSlot = hero.ShortcutManager.IsUseItem(&item, browser->targetItemShortcutPos);
        return isInSlot ? KEY::CAPTION_REMOVE : KEY::CAPTION_REGISTER;
    }
    if (!item.IsEquipment()) return KEY::CAPTION_USE;
    return hero.EquipManager.IsEquiped(browser->Displayed()) ? KEY::CAPTION_NOT_EQUIP : KEY::CAPTION_EQUIP;
}

void OwnItemActions::Use(const ItemPtr& item) {
    zorvi::PlayerCharacter& hero = PlayerCharacter();
    const bool isInDungeon = ZorviUtil::IsDungeonScene(GetWorld());
    // The level applies to all three meanings of the button, not just to equipping. A required
    // level of 10 turns away level 9 and admits level 10.
    if (hero.StatusManager->Level < item->RequiredLevel) return Tell(KEY::MSG_TEMPLATE_EQUIP_LEVEL_NOT_ENOUGH);

    if (browser->IsChoosingShortcut()) {
        hero.ShortcutManager.ChangeItemShortcut(browser->targetItemShortcutPos, *item);
    } else if (item->IsEquipment()) {
        ToggleEquipped(item);
    } else {
        // In a dungeon a piece has to be consumed before the listeners hear of it; a failure
        // leaves here without recovery or commit. Elsewhere Consume is skipped and nothing is
        // deducted at this point.
        if (isInDungeon && !Consume(*item)) return PlaySound(SoundType::Error_001);
        onUse(*item);
    }

    // Outside a dungeon, equipping and shortcut changes bring full recovery too, not only
    // consumables.
    if (!isInDungeon) hero.StatusManager->FullRecovery();
    hero.StatusManager->AdjustStatusValue();
    browser->Commit();
}

void OwnItemActions::ToggleEquipped(const ItemPtr& item) {
    EquipManager& equipment = PlayerCharacter().EquipManager;
    equipment.IsEquiped(item) ? equipment.RemoveEquip(item) : equipment.EquipItem(item);
}

bool OwnItemActions::Consume(const ItemBase& item) {
    if (!item.IsUseable()) Tell(KEY::MSG_ERROR_CAN_NOT_USE_ITEM);
    // An unusable item has been reported above, while a Count of zero is refused without a
    // message. The caller plays the error sound in both cases.
    if (!item.IsUseable() || item.Count <= 0) return false;
    const GameObject* body = GetWorld().FindWithTag("Player");
    // With no object tagged "Player" in the world, the item is still used, with a null ItemUser.
    OwnItemList().UseItem(item, PlayerCharacter().BuffManager, body ? body->Get<ItemUser>() : nullptr);
    return true;
}

void OwnItemActions::ToggleLock(ItemBase& item) {
    item.IsLock = !item.IsLock;
    browser->Commit();
}

void OwnItemActions::ThrowAway(const ItemPtr& item) {
    if (!IsUnlocked(*item)) return;
    Ask(About(KEY::MSG_TEMPLATE_CONFIRM_THROW_AWAY_SELECT_ITEM, *item), [this, item] {
        browser->RemoveItemFromOwnItemList(item, false);
        browser->Commit();
    });
}

void OwnItemActions::ThrowAwaySelected() {
    const auto throwAway = [this](const std::vector<ItemPtr>& items) {
        for (const ItemPtr& item : items) browser->RemoveItemFromOwnItemList(item, true);
        // One commit after the loop covers the whole batch.
        browser->Commit();
    };
    dialogConfirmSelectItemProcess->Confirm(KEY::MSG_TEMPLATE_CONFIRM_THROW_AWAY_SELECT_ALL_ITEM, browser->ShownList(),
                                            throwAway);
}

}  // namespace zorvi
