#pragma once

#include "support/playtest/bot/build.h"
#include "ui/dialogs/item_list/item_dialog_mode.h"

// What the bot thinks of items.

namespace playtest {

/// The weapon first, then the protectors by their defence. A two-handed fighter has no shield.
std::vector<ItemGenreType> GearGenres(const Build& build);

/// Attack or defence as it is now, with a little for each rare content.
float Power(const ItemBase& gear);
/// The same without refining: what it is worth to someone who will refine it.
float Promise(const ItemBase& gear);

/// The best of `items` in a genre that the build uses and the hero may wear, or null.
ItemPtr BestGear(const ItemManager& items, ItemGenreType genre, const PlayerCharacter& hero, const Build& build,
                 float (*worth)(const ItemBase&));

/// What a potion gives of HP or SP; 0 for any other item.
int Restores(const ItemBase& item, StatusType what);
/// The strongest first.
std::vector<ItemPtr> Potions(const ItemManager& items, StatusType what);
int CountPotions(const ItemManager& items, StatusType what);

}  // namespace playtest
