/*
 * Puts numbers on items so that the bot can compare them. BestGear filters the inventory and ranks
 * what is left by a worth function that the caller passes, such as Power or Promise, while the
 * potion functions all rest on Restores.
 */
#include "support/playtest/bot/appraisal.h"

namespace playtest {
namespace {

constexpr float WORTH_OF_RARE_CONTENT = 0.04f;

float WithRarity(const ItemBase& gear, int value) {
    // A rarity of 3 turns a value of 100 into 112.
    return static_cast<float>(value) * (1 + WORTH_OF_RARE_CONTENT * static_cast<float>(gear.ItemRarity));
}

}  // namespace

std::vector<ItemGenreType> GearGenres(const Build& build) {
    using enum ItemGenreType;
    if (!build.shield) return {Weapon, Armor, Helmet, Pants, Boots};
    return {Weapon, Armor, Shield, Helmet, Pants, Boots};
}

float Power(const ItemBase& gear) {
    const auto weapon = gear.As<ItemWeapon>();
    return WithRarity(gear, weapon ? weapon->ATK() : gear.As<ItemProtector>()->DEF());
}

// Of two alike, the one that has been worked on already.
float Promise(const ItemBase& gear) {
    const auto weapon = gear.As<ItemWeapon>();
    // With base 100, rarity 2 and refinery value 4, this gives 100 * 1.08 * 1.02, about 110.
    return WithRarity(gear, weapon ? weapon->BaseATK : gear.As<ItemProtector>()->BaseDEF) *
           (1 + 0.005f * static_cast<float>(gear.RefineryValue));
}

ItemPtr BestGear(const ItemManager& items, ItemGenreType genre, const PlayerCharacter& hero, const Build& build,
                 float (*worth)(const ItemBase&)) {
    ItemPtr best;
    for (const ItemPtr& item : items.ListItem) {
        const auto weapon = item->As<ItemWeapon>();
        if (GenreOf(*item) != genre || item->RequiredLevel > hero.StatusManager->Level ||
            (weapon && weapon->ItemWeaponType != build.weapon))
            continue;
        // On equal worth the piece already worn wins, so the hero doesn't swap gear for nothing.
        if (!best || worth(*item) > worth(*best) || (worth(*item) == worth(*best) && hero.EquipManager.IsEquiped(item)))
            best = item;
    }
    return best;
}

int Restores(const ItemBase& item, StatusType what) {
    // Gear is ruled out before its buffs are read, so a bonus on it never counts as a potion.
    if (item.IsEquipment()) return 0;
    const auto change = std::ranges::find(item.BuffInfo.Items, what, &StatusChangeInfo::TargetStatusType);
    return change == item.BuffInfo.Items.end() ? 0 : change->ChangeValueMin;
}

std::vector<ItemPtr> Potions(const ItemManager& items, StatusType what) {
    std::vector<ItemPtr> potions;
    for (const ItemPtr& item : items.ListItem)
        if (Restores(*item, what) > 0) potions.push_back(item);
    std::ranges::sort(potions, std::greater(), [what](const ItemPtr& item) { return Restores(*item, what); });
    return potions;
}

int CountPotions(const ItemManager& items, StatusType what) {
    int count = 0;
    // Adds up the stacks: two entries of 5 and 3 count as 8.
    for (const ItemPtr& potion : Potions(items, what)) count += potion->Count;
    return count;
}

}  // namespace playtest
