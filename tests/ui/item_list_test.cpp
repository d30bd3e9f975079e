/*
 * Plays the item dialogs for refining, repairing, buying, selling, equipping and throwing away.
 * Most tests prepare the hero's belongings, enter the town, tap through a dialog and compare the
 * live hero with the one read back from the save. That comparison matters because town dealings
 * are saved at once, while changes made in a dungeon are not.
 */
#include <gmock/gmock.h>

#include "engine/render/model_renderer.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "support/playtest/played_test.h"
#include "ui/dialogs/item_list/item_dialog_mode.h"

namespace playtest {
namespace {

constexpr char SWORD[] = "2100000";
// The tests set the gold one below and one above this price, so it must match what the game
// charges.
constexpr int SWORD_REPAIR_PRICE = 1500;

class ItemDialogs : public PlayedTest {
protected:
    ItemDialogs() { Play({"given hero"}); }

    void EnterTown() { Play({"scene HomeScene", "until ButtonShop"}); }
    PlayerInfo& Wallet() { return session.Game().PlayerInfo(); }

    /// The second of three swords, in the hero's hand and in a shortcut slot, is refined from +11 until it breaks.
    /// The hammering has only just begun.
    void BreakSword() {
        Play({"given gear 2100000 1", "given gear 2100000 11", "given gear 2100000 3", "given gems 1000"});
        // Copies are counted from zero in list order, so index 1 is the +11 sword, the same one as
        // ButtonItemIcon_1.
        const ItemPtr sword = Hero().ItemManager.GetItem(SWORD, 1);
        Hero().EquipManager.EquipItem(sword);
        Hero().ShortcutManager.ChangeItemShortcut(0, *sword);
        EnterTown();
        Play({"tap ButtonBlacksmith", "tap ButtonRefining", "tap ButtonItemIcon_1"});
        // Refining may succeed, so the attempt is repeated until the sword breaks; the 1000 gems
        // are there to pay for the retries.
        for (;;) {
            Play({"tap ButtonRefining", "tap ButtonYes"});
            // The refined sword is the one in hand, so an empty hand means that it broke.
            if (Hero().EquipManager.IsWeaponUnarmed()) return;
            // A survivor is put back to +11 and equipped again, so that each attempt starts alike
            // and the test above stays valid.
            Hero().EquipManager.RemoveEquipWeapon();
            const ItemPtr survivor = Hero().ItemManager.GetItem(SWORD, 1);
            survivor->RefineryValue = 11;
            Hero().EquipManager.EquipItem(survivor);
            // The list returns only after the hammering, so the next attempt waits for the icon.
            Play({"until ButtonItemIcon_1", "tap ButtonItemIcon_1"});
        }
    }

    // The levels keep the list's order, which lets a test tell where an item stands and not just
    // that it exists.
    static std::vector<int> RefineLevels(const PlayerCharacter& hero) {
        std::vector<int> levels;
        for (const ItemPtr& item : hero.ItemManager.ListItem) levels.push_back(item->RefineryValue);
        return levels;
    }
};

TEST(ItemDialogMode, OffersTheGenresThatItCanActOn) {
    using enum ItemDialogMode;
    using enum ItemGenreType;
    const struct {
        ItemDialogMode mode;
        ItemGenreType opened;
        std::vector<ItemGenreType> tabs;
    } cases[] = {
        {BlacksmithRefine, Weapon, {Weapon, Helmet, Armor, Shield, Boots, Pants}},
        {BlacksmithChangeElement, Weapon, {Weapon}},
        {ShopSell, General, {General, Weapon, Helmet, Armor, Shield, Boots, Pants}},
        {OwnItemListSelectShortcut, General, {General, Weapon, Shield}},
        {OwnEquipList, Boots, {Boots}},
    };
    // Tabs are collected in the enum's order, so the expected lists have to follow it too.
    for (const auto& [mode, opened, expected] : cases) {
        std::vector<ItemGenreType> tabs;
        for (const ItemGenreType genre : EnumValues<ItemGenreType>())
            if (OffersGenre(mode, opened, genre)) tabs.push_back(genre);
        EXPECT_EQ(tabs, expected) << EnumName(mode);
    }
}

TEST_F(ItemDialogs, ARepairedItemIsBackInItsPlaceAndInTheHand) {
    BreakSword();
    // Three seconds in, the hammering picture has gone but the offer to repair has not yet
    // appeared.
    Play({"wait 1.5", "absent ImageRefiningItemIconArea", "wait 1.5", "absent ButtonUndoRefiningFail"});
    // The offer must block the list behind it, or another item could be chosen while the broken
    // one is undecided.
    Play({"until ButtonUndoRefiningFail", "covered ButtonItemIcon_0"});

    // One gold short: the repair is refused and the hand stays empty.
    Wallet().Gold = SWORD_REPAIR_PRICE - 1;
    Play({"tap ButtonUndoRefiningFail", "expect TextMessage enough gold", "tap ButtonClose"});
    EXPECT_TRUE(Hero().EquipManager.IsWeaponUnarmed());

    Wallet().Gold = SWORD_REPAIR_PRICE + 1;
    Play({"tap ButtonUndoRefiningFail", "expect ButtonItemIcon_1 + 11", "expect TextItemName + 11"});
    const PlayerCharacter& saved = SavedHero();
    // The sword returns to second place with its +11, not to the end of the list.
    EXPECT_THAT(RefineLevels(saved), testing::ElementsAre(1, 11, 3));
    EXPECT_EQ(saved.EquipManager.Weapon->RefineryValue, 11);
    // The hand is restored but the shortcut slot is not; it stays empty.
    EXPECT_EQ(saved.ShortcutManager.GetShortcutItem(0), nullptr);
    // Price + 1 less the price leaves 1.
    EXPECT_EQ(Wallet().Gold, 1);
}

TEST_F(ItemDialogs, ABrokenItemCanBeGivenUp) {
    BreakSword();
    // No goes back to the offer, so the same button can be tapped again before Yes gives the item
    // up.
    Play({"until ButtonUndoRefiningFail", "tap ButtonCloseUndoRefiningFailConfirmDialog", "tap ButtonNo"});
    // Two swords remain, with icons 0 and 1, so icon 2 must be missing.
    Play({"tap ButtonCloseUndoRefiningFailConfirmDialog", "tap ButtonYes", "absent ButtonItemIcon_2"});
    Play({"tap ButtonClose", "wait 1", "expect TextMessage one blow too many"});
}

TEST_F(ItemDialogs, QuittingDuringTheHammeringDoesNotSaveTheItem) {
    BreakSword();
    const int gems = Wallet().Gem;
    // The save already lacks the +11 sword while the hammering still shows, so quitting here
    // cannot bring it back.
    EXPECT_THAT(RefineLevels(SavedHero()), testing::ElementsAre(1, 3));
    EXPECT_EQ(Wallet().Gem, gems);
}

TEST_F(ItemDialogs, RefiningTheHeldWeaponStrengthensTheHero) {
    Play({"given equipped 2100000", "given gems 20"});
    EnterTown();
    const int before = Hero().StatusManager->ATKwithAddition();
    // Unlike the attempts at +11, this first refinement asks for no confirmation.
    Play({"tap ButtonBlacksmith", "tap ButtonRefining", "tap ButtonItemIcon_0", "tap ButtonRefining"});
    EXPECT_GT(Hero().StatusManager->ATKwithAddition(), before);
    EXPECT_EQ(SavedHero().EquipManager.Weapon->RefineryValue, 1);
}

TEST_F(ItemDialogs, HugeSumsNeitherWrapNorGoUnpaid) {
    Play({"given item 1000000 30", "given gold 1000"});
    EnterTown();
    // Thirty of these come to 30,000,000,000, far beyond an int, so the sale must end at the cap.
    Hero().ItemManager.ListItem[0]->Price = 1'000'000'000;
    session.Game().Masters().ShopItemList.GetItem("1000010")->Price = 429'496'730;  // Ten of them wrap round to 4.
    Play({"tap ButtonShop", "tap ButtonBuy", "tap ButtonItemIcon_1", "tap ButtonItemBuyCountMax", "tap ButtonItemBuy"});
    // The true sum is shown and refused. A wrapped price of 4 would have been covered by the 1000
    // gold.
    Play(
        {"expect ButtonItemBuy 4,294,967,300", "expect TextMessage enough gold", "tap ButtonClose", "tap ButtonClose"});
    Play({"tap ButtonSell", "tap ButtonItemIcon_0", "tap ButtonSellAllSelectItem",
          "tap ButtonExecuteSelectItemProcess"});
    // The cap is taken from a fresh wallet filled to the brim, so the test need not repeat the
    // number.
    PlayerInfo full;
    full.AddGold(std::numeric_limits<int>::max());
    EXPECT_EQ(Wallet().Gold, full.Gold);
}

TEST_F(ItemDialogs, BoughtEquipmentIsNewUntilItIsTapped) {
    Play({"given gold 2000"});
    EnterTown();
    Play({"tap ButtonShop", "tap ButtonBuy", "tap ButtonItemGenreWeapon", "tap ButtonItemIcon_0"});
    Play({"tap ButtonItemBuyCountMiddle", "tap ButtonItemBuy", "tap ButtonClose"});
    // Icon 3 is the only one tapped, so of the five bought weapons only the fourth may count as
    // seen.
    Play({"tap ButtonSell", "tap ButtonItemGenreWeapon", "tap ButtonItemIcon_3"});
    std::vector<bool> seen;
    for (const ItemPtr& item : SavedHero().ItemManager.ListItem) seen.push_back(item->IsConfirmed);
    // The flags are read from the save, so the tap must have been stored and not just drawn.
    EXPECT_THAT(seen, testing::ElementsAre(false, false, false, true, false));
}

TEST_F(ItemDialogs, ALongListKeepsFewIconsAndTheyFollowTheView) {
    // These make 501 entries in the weapon tab, with the +9 sword last at index 500.
    Play({"given item 2000000 500", "given gear 2100000 9"});
    EnterTown();
    Play({"tap ButtonItem", "tap ButtonItemGenreWeapon"});
    auto& view = player.Require("ItemGrid").Require<ScrollView>();
    // Far fewer buttons than entries shows that icons exist only for the part in view.
    EXPECT_LT(view.Object().GetAllInChildren<Button>().size(), 100u);

    Play({"tap ButtonItemIcon_500", "absent ButtonItemIcon_0", "expect TextItemName + 9"});
    const Vec2 offset = view.Offset();
    Play({"tap ButtonItemThrowAway", "tap ButtonYes", "absent ButtonItemIcon_500"});
    // Removing the last entry must not throw the view back to the top.
    EXPECT_EQ(view.Offset(), offset);
    // Icon 0 was missing at the far end; after leaving the tab and returning it can be tapped
    // again.
    Play({"tap ButtonItemGenreGeneral", "tap ButtonItemGenreWeapon", "tap ButtonItemIcon_0"});
}

TEST_F(ItemDialogs, TheFigureWearsWhatWasChosen) {
    Play({"given equipped 7000000", "given item 2200000"});
    EnterTown();
    Play({"tap ButtonCharacter", "wait 0.5"});
    // The figure is searched anew on each call, because a change of gear may replace its models. A
    // part counts only if it is found and active.
    const auto shows = [&](std::string_view part) {
        const auto parts = player.Require("CharacterFigure").GetAllInChildren<ModelRenderer>();
        return std::ranges::any_of(parts, [&](ModelRenderer* model) {
            const GameObject* found = model->Object().FindDescendant(part);
            return found && found->IsActive();
        });
    };
    EXPECT_TRUE(shows("Protector_7000000"));
    Play({"tap ButtonEquipWeapon", "tap ButtonItemIcon_0", "tap ButtonItemUse", "tap ButtonClose", "wait 0.5"});
    EXPECT_TRUE(shows("Weapon_2200000"));
    // Equipping this weapon also takes the protector off the figure.
    EXPECT_FALSE(shows("Protector_7000000"));
}

TEST_F(ItemDialogs, InADungeonChangesActAtOnceButAreNotSaved) {
    Play({"given item 1000050 2", "given shortcut 1000050 0", "given skill 505000 1 0 10", "given departure 100000"});
    Play({"scene DungeonScene", "until ButtonItem"});
    // HP is low enough that a rise above 20 can come only from the item.
    Hero().StatusManager->SetHP(5);
    Play({"tap ButtonItem", "tap ButtonItemIcon_0", "tap ButtonItemUse", "tap ButtonClose"});
    EXPECT_GT(Hero().StatusManager->HP(), 20);

    // The character dialog opens on page 1, and the page chosen for the dungeon must survive it.
    Hero().ShortcutManager.SkillShortcutPagePos = SkillShortcutPagePos::Third;
    Play({"tap ButtonCharacter", "expect TextSkillShortcutPageNo 1", "tap ButtonItemShortcutArray_0/ButtonClear"});
    Play({"tap ButtonClose"});
    EXPECT_EQ(Hero().ShortcutManager.SkillShortcutPagePos, SkillShortcutPagePos::Third);
    EXPECT_EQ(Hero().ShortcutManager.GetShortcutItem(0), nullptr);

    // The save still has the slot filled and both items, although one was used and the slot
    // cleared.
    const ItemPtr saved = SavedHero().ShortcutManager.GetShortcutItem(0);
    // An ASSERT ends the test here on null, since the next line dereferences the pointer.
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Count, 2);
}

}  // namespace
}  // namespace playtest
