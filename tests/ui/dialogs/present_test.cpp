/*
 * Checks which presents are accepted and what crediting them does to the wallet and the inventory.
 * Both tests go through PresentItemInfo::From, which yields an empty optional for a refused
 * present.
 */
#include <gtest/gtest.h>

#include "support/started_game.h"
#include "ui/dialogs/presents/present_item_info.h"

namespace zorvi {
namespace {

TEST(Present, OnlyKnownItemsInSaneCountsAreOffered) {
    support::StartedGame started;
    // Item 1000000 is accepted up to 999, while 0001000 and 0002000 have no such ceiling and even
    // take INT_MAX. Zero, negative counts and the last two IDs are refused.
    const struct {
        const char* itemID;
        int count;
        bool isOffered;
    } cases[] = {{"1000000", 1, true},        {"1000000", 999, true},     {"1000000", 1000, false},
                 {"2100000", INT_MAX, false}, {"0001000", INT_MAX, true}, {"0002000", 1000, true},
                 {"0002000", 0, false},       {"0001000", -5, false},     {"9999999", 1, false},
                 {"0000000", 1, false}};
    for (const auto& [itemID, count, isOffered] : cases) {
        const auto present =
            PresentItemInfo::From({.itemID = itemID, .itemCount = count}, started.Game().ItemManagerMaster());
        EXPECT_EQ(present.has_value(), isOffered) << itemID << " x " << count;
    }
}

TEST(Present, GoldStopsAtTheCapAndEachWeaponIsItsOwnCopy) {
    support::StartedGame started;
    ItemManager& inventory = started.Hero().ItemManager;
    PlayerInfo& wallet = started.Game().PlayerInfo();
    // The optional is dereferenced unchecked, so this list may hold only presents that From
    // accepts.
    for (const auto& [itemID, count] : {std::pair("0002000", INT_MAX), {"2100000", 3}})
        PresentItemInfo::From({.itemID = itemID, .itemCount = count}, started.Game().ItemManagerMaster())
            ->Credit(wallet, inventory);
    EXPECT_EQ(wallet.Gold, 2'000'000'000);
    EXPECT_EQ(inventory.ListItem.Count(), 3);
    // The index counts from zero, so 2 asks for the third separate copy.
    EXPECT_NE(inventory.GetItem("2100000", 2), nullptr);
}

}  // namespace
}  // namespace zorvi
