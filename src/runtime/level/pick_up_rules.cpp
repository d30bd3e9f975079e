/*
 * Decides whether a drop can be taken, credits it and words the message. Gems and gold go to the
 * wallet with no limit checked here, crystals are added up to a maximum, and anything else joins
 * the hero's list as a copy of its own. Every path returns through Money, Taken or Refused, which
 * set the two flags.
 */
#include "runtime/level/pick_up_rules.h"

#include "foundation/co.h"

namespace zorvi {
namespace {

PickUpResult Money(KEY message, int count, const TextManager& texts) {
    return {true, true, texts.Format(message, {{CO::MSG_REPLACE_KEY_NUMBER, count}})};
}

PickUpResult Taken(const std::string& what, const TextManager& texts) {
    return {true, false, texts.Format(KEY::MSG_TEMPLATE_GET_DROP_ITEM, {{CO::MSG_REPLACE_KEY_STRING, what}})};
}

PickUpResult Refused(const std::string& what, const TextManager& texts) {
    return {false, false, texts.Get(KEY::MSG_ERROR_CAN_NOT_HAVE_ITEM) + "\n" + what};
}

PickUpResult PickUpCrystals(const ItemBase& crystals, ItemManager& items, const TextManager& texts) {
    // Crystals can be taken in part. If the limit were 100 with 95 held, a drop of 8 would add 5,
    // and the message would say 5. A count at or above the limit is refused before anything
    // changes.
    const int room = CO::MAX_CRYSTAL_COUNT - items.GetSameItemIDCount(crystals.ID);
    if (room <= 0) return Refused(crystals.Name(), texts);
    const int count = std::min(crystals.Count, room);
    items.AddCopies(crystals, count);
    return Taken(fmt::format("{} {}", count, crystals.Name()), texts);
}

PickUpResult PickUpItem(const ItemBase& item, PlayerCharacter& hero, const TextManager& texts) {
    if (hero.ItemManager.GetSameItemIDCount(item.ID) >= CO::MAX_SAME_ITEM_COUNT)
        return Refused(item.NameWithRarity(), texts);
    const ItemPtr owned = item.Clone();
    // Equipment enters the list unconfirmed, everything else as already confirmed.
    owned->IsConfirmed = !item.IsEquipment();
    hero.ItemManager.ListItem.Add(owned);
    // The callback may be unset. It runs after the item is added, so that the shortcuts are
    // refreshed from the new list.
    if (const auto& refresh = hero.ShortcutManager.RefreshItemShortcutProcess) refresh();
    return Taken(item.NameWithRarity(), texts);
}

}  // namespace

PickUpResult PickUp(const ItemBase& item, PlayerCharacter& hero, PlayerInfo& wallet, const TextManager& texts) {
    if (item.ID == CO::ITEM_ID_GEM) {
        wallet.AddGem(item.Count);
        return Money(KEY::MSG_TEMPLATE_GET_GEM, item.Count, texts);
    }
    if (item.ID == CO::ITEM_ID_GOLD) {
        wallet.AddGold(item.Count);
        return Money(KEY::MSG_TEMPLATE_GET_GOLD, item.Count, texts);
    }
    return item.IsCrystal() ? PickUpCrystals(item, hero.ItemManager, texts) : PickUpItem(item, hero, texts);
}

}  // namespace zorvi
