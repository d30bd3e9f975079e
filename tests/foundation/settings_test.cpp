/*
 * Checks that ConfigManager and DungeonButtonInfoManager keep their values in EncryptedPrefs,
 * mostly by saving with one manager and loading with a second one on the same prefs. User
 * registration is replaced by a list of callbacks, which lets a test answer late, or with an empty
 * ID.
 */
#include <gtest/gtest.h>

#include "foundation/settings/config_manager.h"
#include "foundation/settings/dungeon_button_info_manager.h"
#include "support/foundation_world.h"

namespace zorvi {
namespace {

// The order of the members matters: prefs refers into the world, and config is built from both.
// This config is separate from the world's own and registers nobody by itself.
struct Settings : testing::Test {
    support::FoundationWorld world;
    EncryptedPrefs& prefs = world.Get<EncryptedPrefs>();
    std::vector<std::function<void(const std::string&)>> registrations;
    ConfigManager config{prefs, world.device, [this](auto answer) { registrations.push_back(answer); }};
};

TEST_F(Settings, StartWithTheDefaultsAndComeBackAsSaved) {
    config.LoadFromPrefs();
    EXPECT_TRUE(config.IsUseMusic && config.IsUseSound && !config.IsUseLeftHander);
    EXPECT_EQ(world.device.targetFrameRate, 30);

    config.IsUseSound = false;
    config.IsUseLeftHander = true;
    config.SetIsUseHighFrameRate(true);
    config.IncBootCount();

    support::FakeDevice device;
    // Zero is neither of the two frame rates, so the 60 below must come from LoadFromPrefs.
    device.targetFrameRate = 0;
    ConfigManager next(prefs, device);
    next.LoadFromPrefs();
    EXPECT_TRUE(next.IsUseMusic && !next.IsUseSound && next.IsUseLeftHander);
    EXPECT_EQ(next.BootCount, 1);
    EXPECT_EQ(device.targetFrameRate, 60);

    next.BootCount = 1000;
    next.IncBootCount();
    // Counting past 1000 starts again at 0. The default of -1 tells a stored 0 from a missing
    // entry.
    EXPECT_EQ(prefs.LoadInt("P_K_BOOT_CNT", -1), 0);
}

TEST_F(Settings, AUserIdIsRegisteredUntilOneIsStored) {
    config.LoadFromPrefs();
    // An empty ID means that registering failed. Nothing is stored, so the next load asks again,
    // while the load after a success does not.
    registrations.at(0)("");
    EXPECT_EQ(world.store.Count(), 0);

    config.LoadFromPrefs();
    registrations.at(1)("123");
    config.LoadFromPrefs();
    EXPECT_EQ(config.UserID, "123");
    EXPECT_EQ(registrations.size(), 2u);
}

TEST_F(Settings, ALateRegistrationDoesNotUndoARestore) {
    int followUps = 0;
    config.RegistUserID([&] { ++followUps; });
    config.RestoreUserID("restored");
    registrations.at(0)("late");
    EXPECT_EQ(config.UserID, "restored");
    EXPECT_EQ(prefs.LoadString("P_K_UID", ""), "restored");
    // The late ID is dropped, yet the follow-up still runs, and only once.
    EXPECT_EQ(followUps, 1);
}

TEST_F(Settings, EachHandsButtonsAreSavedAndResetApart) {
    using enum DungeonButtonType;
    DungeonButtonInfoManager layout(prefs);
    EXPECT_EQ(layout.GetDungeonButtonInfo(R_Attack).Pos, Vec3(365, -310, 0));
    EXPECT_EQ(layout.GetDungeonButtonInfo(R_Item_01).Pos, Vec3(200, 150, 0));
    EXPECT_EQ(layout.GetDungeonButtonInfo(R_Item_06).Pos, Vec3(460, 315, 0));

    for (const auto type : EnumValues<DungeonButtonType>()) layout.SetDungeonButtonInfo(type, {1.5f, 2, 3}, 0.9f);
    // True resets the left hand's layout, so only names beginning with R keep the scale of 0.9.
    // Button 22 returns to x -460, the mirror image of R_Item_06 at 460.
    layout.ResetDungeonButtonInfo(true);
    layout.SaveToPrefs();
    EXPECT_EQ(prefs.LoadString("PK_D_BTN_POS__22", ""), "-460,315,0");

    const DungeonButtonInfoManager next(prefs);
    for (const auto type : EnumValues<DungeonButtonType>())
        EXPECT_EQ(next.GetDungeonButtonInfo(type).Scale == 0.9f, EnumName(type).starts_with('R')) << EnumName(type);
}

}  // namespace
}  // namespace zorvi
