/*
 * Checks how values become text in two places: the encrypted prefs and the backup data. Prefs
 * encipher both key and value on their way into a KeyValueStore, and reading them is lenient, with
 * a default for text that does not parse. Backup values are plain "key:value" texts, and nearly
 * all malformed ones throw. The expected texts are exact because data already saved has to stay
 * readable.
 */
#include <gtest/gtest.h>

#include "foundation/prelude.h"
#include "foundation/store/encrypted_prefs.h"
#include "foundation/zorvi_util.h"

namespace zorvi {
namespace {

using namespace ZorviUtil;

// Single digits and an hour past noon show both the padding and the twelve-hour clock.
const CalendarTime AFTERNOON{2024, 3, 5, 14, 7, 9};

struct Prefs : testing::Test {
    KeyValueStore store;
    // The nine hours are the offset from UTC, which enters the stored form of local dates.
    EncryptedPrefs prefs{store, "twenty-char-password", "twenty-chars-of-salt", std::chrono::hours(9)};
};

// Made with `openssl kdf -keylen 48 ... PBKDF2` and `openssl enc -aes-256-cbc`.
TEST_F(Prefs, EntriesMatchTheOpensslCommandLine) {
    prefs.SaveInt("P_K_GEM_CNT", 1);
    // Saving twice must leave one entry, so a name has to encipher to the same stored key each
    // time.
    prefs.SaveInt("P_K_GEM_CNT", 300);
    EXPECT_EQ(store.Get("f1GaVbnl7rD5sUXLTCyq/g=="), "eqlzUA0gykUO/gTHPUdjVg==");
    EXPECT_EQ(store.Count(), 1);

    store.Set("f1GaVbnl7rD5sUXLTCyq/g==", "foreign");
    // A value that cannot be deciphered throws. The default is for missing entries and for
    // deciphered text that does not parse.
    EXPECT_THROW(prefs.LoadInt("P_K_GEM_CNT", 0), CipherError);
    prefs.DeleteKey("P_K_GEM_CNT");
    EXPECT_EQ(prefs.LoadInt("P_K_GEM_CNT", 7), 7);
}

TEST_F(Prefs, ValuesAreWrittenInTheirFixedTexts) {
    prefs.SaveBool("bool", true);
    prefs.SaveFloat("float", 1.0f / 3);
    prefs.SaveVector3("vector", {-444.2f, 1e7f, 0});
    prefs.SaveString("empty", "");
    EXPECT_EQ(prefs.LoadString("bool", ""), "True");
    EXPECT_EQ(prefs.LoadString("float", ""), "0.3333333");
    EXPECT_EQ(prefs.LoadString("vector", ""), "-444.2,1E+07,0");
    EXPECT_EQ(prefs.LoadVector3("vector", {}), Vec3(-444.2f, 1e7f, 0));
    // A stored empty string counts as a value and does not give way to the default.
    EXPECT_EQ(prefs.LoadString("empty", "default"), "");
    EXPECT_EQ(GetPrefsKey("BASE_", std::string("100"), -2), "BASE__100_-2");
}

TEST_F(Prefs, ReadingIsLenientAndFallsBackOnTheDefault) {
    // Saves the text and returns the prefs through the comma operator, so that a load can be
    // chained to it.
    const auto holding = [&](const char* text) -> EncryptedPrefs& { return prefs.SaveString("key", text), prefs; };
    const struct {
        const char* text;
        // Blanks, thousands separators and a fraction of zeros are accepted. 2147483648 is one
        // more than an int holds and gives the default instead of wrapping round.
        int value;
    } cases[] = {{" +1,200.00 ", 1200}, {"-5", -5}, {"1.5", 7}, {"abc", 7}, {"", 7}, {"2147483648", 7}};
    for (const auto [text, value] : cases) EXPECT_EQ(holding(text).LoadInt("key", 7), value) << text;
    EXPECT_EQ(holding("4294967295").LoadUInt("key", 7), 4294967295u);
    EXPECT_EQ(holding("-1").LoadUInt("key", 7), 7u);
    EXPECT_TRUE(holding("true").LoadBool("key", false));
    EXPECT_FALSE(holding("1").LoadBool("key", false));
    EXPECT_EQ(holding("1,2").LoadVector3("key", Vec3(7)), Vec3(7));
    // This number lies below 2^62, so its kind bits are clear, but its ticks go past the last
    // valid date.
    EXPECT_EQ(holding("4000000000000000000").LoadDateTime("key", DateTime()), DateTime());
}

TEST_F(Prefs, DatesKeepTheirKind) {
    const struct {
        DateTimeKind kind;
        const char* stored;
    } cases[] = {{DateTimeKind::Unspecified, "638452444290000000"},
                 {DateTimeKind::Utc, "5250138462717387904"},
                 {DateTimeKind::Local, "-8584919916564775808"}};
    for (const auto [kind, stored] : cases) {
        prefs.SaveDateTime("date", DateTime::From(AFTERNOON, kind));
        EXPECT_EQ(prefs.LoadString("date", ""), stored);
        // Equality ignores the kind, so the kind needs a check of its own.
        EXPECT_EQ(prefs.LoadDateTime("date", {}), DateTime::From(AFTERNOON));
        EXPECT_EQ(prefs.LoadDateTime("date", {}).kind, kind);
    }
}

TEST(BackupValues, DatesUseATwelveHourClockAndNoColon) {
    const struct {
        CalendarTime time;
        std::string text;
    } cases[] = {{AFTERNOON, "3/5/2024 2=07=09 p. m."},
                 {{}, "1/1/0001 12=00=00 a. m."},
                 {{2025, 12, 31, 12, 30, 0}, "12/31/2025 12=30=00 p. m."}};
    for (const auto& [time, text] : cases) {
        // The 999 milliseconds are dropped, not rounded. Midnight and noon both read 12, told
        // apart only by the a. m. or p. m. behind them.
        EXPECT_EQ(ConvertBackupData("K", DateTime::From(time) + std::chrono::milliseconds(999)), "K:" + text);
        EXPECT_EQ(RestoreBackupDataToDateTime(text), DateTime::From(time));
    }
}

TEST(BackupValues, AreReadStrictly) {
    EXPECT_EQ(ConvertBackupData("K", true), "K:1");
    EXPECT_EQ(ConvertBackupData("K", "text"), "K:text");
    EXPECT_FALSE(RestoreBackupDataToBool("2"));
    EXPECT_EQ(RestoreBackupDataToLong(" -5000000000"), -5000000000);
    for (const char* text : {"", "12x", "1.5", "5000000000"}) EXPECT_ANY_THROW(RestoreBackupDataToInt(text)) << text;
    EXPECT_ANY_THROW(RestoreBackupDataToFloat("nan"));
    EXPECT_ANY_THROW(RestoreBackupDataToVector3("1,,2"));
    // Day 261 would turn into 5 if cut to eight bits, and hour 13 does not exist on a twelve-hour
    // clock.
    for (const char* text : {"", "2/30/2024 1=00=00 a. m.", "3/5/2024 13=00=00 p. m.", "3/261/2024", "soon"})
        EXPECT_ANY_THROW(RestoreBackupDataToDateTime(text)) << text;
}

}  // namespace
}  // namespace zorvi
