// The bot at the quest board, the shop and the smithy.

#include "foundation/co.h"
#include "support/playtest/bot/appraisal.h"
#include "support/playtest/bot/menus.h"

namespace playtest {
namespace {

// Both potion numbers are stock to reach, not amounts to buy: BuyUpTo counts what the hero already
// carries, so with 18 in the bag a target of 25 buys 7.
constexpr int HP_POTIONS = 25;
/// They are bought ahead of the armour.
constexpr int FIRST_POTIONS = 10;
/// A potion that restores more of the maximum than this would be wasted.
constexpr float MOST_RESTORED = 0.7f;
/// Gear is bought when it promises this much more than what is owned.
constexpr float WORTH_BUYING = 1.03f;

// Selling, buying and refining all take their pick from here, so they agree on which owned piece
// matters. The result can be null, which BuyGear and Refine check for.
ItemPtr Favourite(const Menus& menus, ItemGenreType genre) {
    return BestGear(menus.Hero().ItemManager, genre, menus.Hero(), menus.build, Promise);
}

// An item is spared when it is the favourite of its genre, is being worn, or needs a higher level
// than the hero has: at level 10, a piece for level 12 is kept for later. The list is complete
// before the first sale, so selling cannot disturb the walk over the hero's items.
std::vector<ItemPtr> Outgrown(const Menus& menus, ItemGenreType genre) {
    const PlayerCharacter& hero = menus.Hero();
    std::vector<ItemPtr> outgrown;
    for (const ItemPtr& item : hero.ItemManager.ListItem)
        if (GenreOf(*item) == genre && item != Favourite(menus, genre) && !hero.EquipManager.IsEquiped(item) &&
            item->RequiredLevel <= hero.StatusManager->Level)
            outgrown.push_back(item);
    return outgrown;
}

// Expects the shop to be open and closes only the selling screen, so that Shop can go on to buy. A
// genre with nothing outgrown is passed over, because the sale buttons need a selection.
void SellGear(Menus& menus) {
    menus.Tap("ButtonSell");
    for (const ItemGenreType genre : EnumValues<ItemGenreType>()) {
        if (genre == ItemGenreType::General) continue;
        const std::vector<ItemPtr> outgrown = Outgrown(menus, genre);
        if (outgrown.empty()) continue;
        menus.ShowGenre(genre);
        for (const ItemPtr& item : outgrown) menus.Pick(*item);
        menus.Tap("ButtonSellAllSelectItem");
        menus.Tap("ButtonExecuteSelectItemProcess");
    }
    menus.Close();
}

// Expects the buying screen to be open. It ends quietly when the gold runs out, so the count may
// not be reached: with 8 of 10 carried, a price of 50 and 70 gold, one is bought and the remaining
// 20 gold ends the loop.
void BuyUpTo(Menus& menus, const ItemBase& item, int count) {
    const auto isWanted = [&] {
        return menus.Hero().ItemManager.GetSameItemIDCount(item.ID) < count && menus.Wallet().Gold >= item.Price;
    };
    if (!isWanted()) return;
    menus.ShowGenre(GenreOf(item));
    menus.Pick(item);
    while (isWanted()) {
        // Gold that has not moved means that the tap bought nothing. Without this check the loop
        // would tap forever, as neither of its conditions would change.
        const int gold = menus.Wallet().Gold;
        menus.Tap("ButtonItemBuy");
        if (menus.Wallet().Gold == gold) throw Failure("the shop does not sell its " + item.Name());
    }
}

// With an owned piece that promises 100, an offer must promise more than 103. The count of 1 means
// that nothing is bought if a copy of the offer is already owned.
void BuyGear(Menus& menus, ItemGenreType genre) {
    const ItemPtr offer = BestGear(menus.Hero().masters.ShopItemList, genre, menus.Hero(), menus.build, Promise);
    const ItemPtr owned = Favourite(menus, genre);
    if (!owned || Promise(*offer) > Promise(*owned) * WORTH_BUYING) BuyUpTo(menus, *offer, 1);
}

// Takes the first offer that is not wasteful. The search stops one short of the end, so the last
// offer is the answer when all before it are wasteful; the list must therefore hold at least one.
// With a maximum of 200 the limit is about 140, so a potion worth 150 is passed over and one worth
// 120 is taken.
void BuyPotions(Menus& menus, StatusType what, int count) {
    const StatusManager& status = *menus.Hero().StatusManager;
    const auto isWasteful = [&](const ItemPtr& potion) {
        const int amount = Restores(*potion, what);
        return what == StatusType::HP ? status.AdjustHpRecoveryValue(amount) > MOST_RESTORED * status.MaxHP()
                                      : amount > MOST_RESTORED * status.MaxSP();
    };
    const std::vector<ItemPtr> offers = Potions(menus.Hero().masters.ShopItemList, what);
    BuyUpTo(menus, **std::find_if_not(offers.begin(), offers.end() - 1, isWasteful), count);
}

/// The element whose blows do most harm over a whole dungeon.
ElementType BestElement(const PlayerCharacter& hero, const DungeonInfo& dungeon) {
    // Each kind of enemy adds its count times the damage rate: 10 enemies at 1.5 and 5 at 0.5 make
    // 17.5. On a tie the element that comes first in the enumeration wins.
    return std::ranges::max(EnumValues<ElementType>(), {}, [&](ElementType element) {
        float harm = 0;
        for (int floor = 1; floor <= dungeon.MaxLevel; ++floor)
            for (const auto& [id, count] : dungeon.EnemyPlacementInfoManager->GetEnemyPlacementInfoList(floor))
                harm += count * StatusManager::GetDamageFixRateForElementCompatibility(
                                    element, hero.EnemyCharacterManager.GetEnemy(id)->StatusManager->ElementType);
        return harm;
    });
}

}  // namespace

// The board is opened and closed again for each finished quest, so every round starts from the
// same screen.
void ClaimQuests(Menus& menus) {
    for (const QuestInfo& quest : menus.Hero().QuestManager.Items) {
        if (!quest.IsStatusCompleted()) continue;
        menus.Tap("ButtonQuest");
        menus.Tap(fmt::format("ButtonCategory{}", EnumName(quest.QuestCategoryType)));
        menus.Tap("Quest_" + quest.ID + "/ImageBG/ButtonGetReward");
        menus.Tap("TextTapToClose");
        menus.Close();
    }
}

// Selling comes first because it pays for the rest. The weapon and a first stock of potions go
// ahead of the other gear, and the later potion calls only top up that stock with what gold is
// left. Half of an odd number rounds down, so 5 SP potions begin as 2.
void Shop(Menus& menus) {
    menus.Tap("ButtonShop");
    SellGear(menus);
    menus.Tap("ButtonBuy");
    BuyGear(menus, ItemGenreType::Weapon);
    BuyPotions(menus, StatusType::HP, FIRST_POTIONS);
    BuyPotions(menus, StatusType::SP, menus.build.spPotions / 2);
    for (const ItemGenreType genre : GearGenres(menus.build)) BuyGear(menus, genre);
    BuyPotions(menus, StatusType::HP, HP_POTIONS);
    BuyPotions(menus, StatusType::SP, menus.build.spPotions);
    menus.Close();
    menus.Close();
}

// Refines only while success is certain and the gems left afterwards do not fall below `keptGems`.
// Both are looked at again before each tap, since a refinement can change the rate and costs gems.
void Refine(Menus& menus, int keptGems) {
    const auto isDue = [&](const ItemPtr& gear) {
        return gear && gear->GetRefiningSuccessRate() == 100 &&
               menus.Wallet().Gem >= keptGems + CO::REFINING_NEED_GEM_COUNT;
    };
    for (const ItemGenreType genre : GearGenres(menus.build)) {
        const ItemPtr gear = Favourite(menus, genre);
        if (!isDue(gear)) continue;
        menus.Tap("ButtonBlacksmith");
        // This tap opens the refining screen; the taps of the same name in the loop below do the
        // refining.
        menus.Tap("ButtonRefining");
        menus.ShowGenre(genre);
        menus.Pick(*gear);
        while (isDue(gear)) menus.Tap("ButtonRefining");
        menus.Close();
        menus.Close();
    }
}

// Needs an equipped weapon. All conditions are settled before the smithy is opened, so a change
// that cannot be paid for leaves the menus untouched.
void ChangeElement(Menus& menus, const DungeonInfo& dungeon) {
    const PlayerCharacter& hero = menus.Hero();
    const ItemWeapon& weapon = *hero.EquipManager.Weapon;
    ElementType element = BestElement(hero, dungeon);
    if (weapon.ElementType == element || weapon.ItemWeaponType == ItemWeaponType::Staff) return;
    // Too few crystals for the best element turn the wish into None. The weapon may already be
    // None, which is why its element is compared a second time.
    if (hero.ItemManager.GetHasCrystalItemCount(element) < weapon.ElementChangeCrystalCount())
        element = ElementType::None;
    if (weapon.ElementType == element || menus.Wallet().Gold < weapon.ElementChangePrice()) return;
    menus.Tap("ButtonBlacksmith");
    menus.Tap("ButtonChangeElement");
    menus.Pick(weapon);
    menus.Tap(fmt::format("ButtonElement{}", EnumName(element)));
    menus.Tap("ButtonChangeElement");
    menus.Tap("ButtonYes");
    menus.Close();
    menus.Close();
}

}  // namespace playtest
