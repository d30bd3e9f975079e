#include "engine/platform/http_client.h"
#include "model/installation.h"
#include "support/server/stand_in_server.h"

namespace zorvi {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

TEST(StartUp, StoresThreeEmptySlotsAndCountsEveryStart) {
    Installation phone;
    EXPECT_THAT(phone.Boxes(), SizeIs(0));
    EXPECT_EQ(phone.Prefs().LoadInt("P_K_PL_CNT", 0), 3);
    EXPECT_EQ(phone.Prefs().LoadString("P_K_CHA_NAME_2", ""), "Player");

    phone.Game().PlayerCharacterManager().SelectPlayerCharacter(1);
    phone.Game().Save(SavePoint::Slots);
    phone.Restart();
    EXPECT_EQ(phone.Prefs().LoadInt("P_K_BOOT_CNT", 0), 2);
    EXPECT_EQ(phone.Game().PlayerCharacterManager().SelectIndex(), -1) << "an empty slot does not stay selected";
    EXPECT_EQ(std::pair(phone.Game().PlayerInfo().Gem, phone.Game().PlayerInfo().Gold), std::pair(300, 3000));
}

TEST(StartUp, WithoutAServerTheClockRunsOnFromTheDevice) {
    support::StartedGame run;
    EXPECT_EQ(run.Game().DateTimeNow().Calendar().year, 1);
    run.RunFrames(5);
    // Game time stands still at scale 0, yet the clock must move on by the 7200 seconds, two
    // hours, that passed on the device.
    run.time.scale = 0;
    run.Tick(7200);  // The phone slept in a pocket.
    EXPECT_EQ(run.Game().DateTimeNow().ToString("yyyy/MM/dd HH:mm"), "2025/03/05 14:00");
}

TEST(StartUp, TakesTheTimeAndAUserIDFromTheServerAndUploadsAtLogin) {
    support::StandInServer server(LoadReleaseSettings());
    server.Lock()->now = DateTime::From({2031, 7, 1});
    Installation phone({.release = server.Release()});
    const auto runUntil = [&](const std::function<bool()>& done) { return phone.run->RunUntil(done, 1e6f); };
    // A reference, so that the condition below sees the ID when it arrives; a copy would stay as
    // it was at the start.
    const std::string& userID = phone.Game().ConfigManager().UserID;

    ASSERT_TRUE(runUntil([&] { return !userID.empty() && phone.Game().DateTimeNow().Calendar().year == 2031; }));
    EXPECT_EQ(phone.Prefs().LoadString("P_K_UID", ""), userID);
    phone.Game().UpdateLastLoginDateTime();
    // The server already lists the user, with an empty text, before the upload. Waiting for that
    // text to fill shows that the login started the upload.
    ASSERT_TRUE(runUntil([&] { return !server.Lock()->users.at(userID).empty(); }));
    EXPECT_EQ(server.Lock()->users.at(userID), phone.Game().MakeBackupData());
}

TEST(StartUp, AFailureShowsTheFatalBoxAndLeavesTheStoreAsItWas) {
    const auto replace = [](const char* file, const char* text) {
        return [=](World& world) { world.resources.AddText(file, text); };
    };
    const auto store = [](const char* key, const char* value) {
        return [=](World& world) { world.Get<EncryptedPrefs>().SaveString(key, value); };
    };
    // Faults in slots 1 and 2 stop the start as well, although those slots are empty. The nested
    // cases also set the outer counts to 1, because a buff's changes are not read while the count
    // says there are none.
    const struct {
        std::function<void(World&)> damage;
        const char* message;
    } cases[] = {
        {replace("Texts/Skills/Novice.txt", "not cipher text"), "Texts/Skills/Novice"},
        {replace("Texts/Languages/en.txt", "CAPTION_YES\tYes\nCAPTION_YES\tAye\n"), "CAPTION_YES"},
        {store("ITM_CNT_1", "1"), "GetItemInstance invalid line count"},
        {store("P_K_CHA_ID_2", "7"), "Unknown character id 7"},
        {store("P_K_PL_STR_0", "-2147483648"), "Invalid status value -2147483648"},
        {store("P_K_PL_VIT_1", "10000"), "Invalid status value 10000"},
        {store("P_K_ST_BUF_I_MA_CNT_2", "1001"), "Invalid buff count 1001"},
        {[](World& world) {
             world.Get<EncryptedPrefs>().SaveString("P_K_ST_BUF_I_MA_CNT_0", "1");
             world.Get<EncryptedPrefs>().SaveString("P_K_ST_BUF_LIST_CNT_0_0", "101");
         },
         "Invalid change count 101"},
        {[](World& world) {
             for (const auto& [key, value] : {std::pair{"P_K_ST_BUF_I_MA_CNT_0", "1"},
                                              {"P_K_ST_BUF_LIST_CNT_0_0", "1"},
                                              {"P_K_ST_CHG_VAL_MAX_0_0_0", "2147483647"}})
                 world.Get<EncryptedPrefs>().SaveString(key, value);
         },
         "Invalid P_K_ST_CHG_VAL_MAX 2147483647"},
    };
    for (const auto& [damage, message] : cases) {
        SCOPED_TRACE(message);
        Installation phone;
        // Set during a sound first start. The damage is applied at the restart, and the ID must
        // still be known then, because the box's link quotes it.
        phone.Game().ConfigManager().RestoreUserID("471100000000000");
        phone.options.prepare = damage;
        phone.Restart();
        // SQLite appends its writes to this log, so equal bytes after the calls below show that
        // none of them wrote, even if the values had come out the same.
        const std::string log = phone.folder.Read("prefs.db-wal");

        ZorviGameManager& game = phone.Game();
        // The chain stops at the first true, so all three are called just when each of them
        // refuses.
        EXPECT_FALSE(game.IsStarted() || game.Save(SavePoint::Settings) || game.DeleteUserDataFromLocal());
        game.UpdateLastLoginDateTime();
        phone.run->scenes.Load("Services");
        phone.run->RunFrames(5);
        EXPECT_EQ(phone.Prefs().LoadInt("P_K_BOOT_CNT", 0), 1);
        EXPECT_EQ(phone.folder.Read("prefs.db-wal"), log);

        ASSERT_THAT(phone.Boxes(), SizeIs(1));
        // Copied, so that the text and the handler stay valid even if accepting closes the box.
        const MessageBoxContent box = phone.Boxes()[0];
        EXPECT_EQ(box.title, "InitError");
        EXPECT_THAT(box.message, HasSubstr(message));
        box.onAccept("");
        // Percent-encoded, %20 is a space and %3A a colon.
        EXPECT_THAT(phone.run->device.openedUrls, testing::ElementsAre(HasSubstr("UserID%20%20%20%3A%204711")));
    }
}

// The texts and the tables are read on another thread while the settings wait for the store: the texts must still
// be held back when the settings are what fails.
TEST(StartUp, SettingsThatCannotBeReadStopItBeforeTheTexts) {
    Installation phone;
    const ReleaseSettings release = LoadReleaseSettings();
    // The store keeps its keys encoded too. The damaged value must lie under the key that the game
    // itself works out, or it would go unnoticed and the start would succeed.
    const TextCipher keys = TextCipher::GenerateKeyFromPassword(release.PREFS_PASSWORD, release.PREFS_SALT);
    phone.store->Set(keys.Encode("P_K_IS_USE_MUSIC"), "not cipher text");
    phone.Restart();

    EXPECT_FALSE(phone.Game().IsStarted());
    EXPECT_FALSE(phone.run->Get<TextManager>().IsInitialized) << "the screen behind the box goes without captions";
    ASSERT_THAT(phone.Boxes(), SizeIs(1));
    EXPECT_EQ(phone.Boxes()[0].title, "InitError");
}

TEST(StartUp, AFailedFirstStartStoresNothingAndRegistersNobody) {
    support::StandInServer server(LoadReleaseSettings());
    support::StartedGame run({.release = server.Release(), .prepare = [](World& world) {
                                  world.resources.AddText("Texts/Characters/enemy.txt", "?");
                              }});
    // Waits until no request is under way, so that a late request for a user ID could not slip
    // past the count below.
    ASSERT_TRUE(run.RunUntil([&] { return !run.Get<HttpClient>().IsBusy(); }, 1e6f));
    EXPECT_EQ(run.store.Count(), 0);
    EXPECT_THAT(server.Lock()->requests, SizeIs(1)) << "only the time was asked for";
}

}  // namespace
}  // namespace zorvi
