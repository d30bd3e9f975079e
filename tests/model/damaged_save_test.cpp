/*
 * Damages a finished save in many ways and checks which damage the game refuses, and that a
 * refusal leaves the files alone. The fixture plays and saves once in its constructor, and keeps
 * the file's bytes and a Record of the state for comparison. A test uses Mend to put those bytes
 * back between trials, does its damage while the game is closed, and then calls IsRefused, which
 * starts the game itself. After a refusal the game is stopped again, but after an accepted start
 * it is still running, so its state can be read.
 */
#include <random>

#include "model/installation.h"

namespace zorvi {
namespace {

using support::MakeWellPlayed;
using testing::HasSubstr;

/// A well-played save on disk, with the game closed, and the means to damage it as a disk or a hand might.
class DamagedSave : public testing::Test, public Installation {
protected:
    DamagedSave() {
        run->RunFrames(5);
        MakeWellPlayed(Hero());
        Game().PlayerInfo().Gold = 12345;
        Game().Save(SavePoint::Dungeon);
        quest = "P_K_CHR_QST_STA_" + Hero().QuestManager.Items.at(0).ID + "_0";
        skill = "P_K_CHR_SKIL_LV_" + Hero().SkillManager.Items.at(0).ID + "_0";
        // As a start reads it back: the equipment's buffs come before the others.
        Restart();
        portrait = Record();
        // The game has to be stopped before the file is read, because until the store closes, part
        // of the save can still be in the write-ahead log.
        Stop();
        pristine = folder.Read("prefs.db");
    }

    /// Back to the well-played save.
    void Mend() {
        // The file must not be swapped under a running game, and a leftover journal could be
        // applied to the restored file at the next start.
        Stop();
        for (const char* journal : {"prefs.db-wal", "prefs.db-shm"}) std::filesystem::remove(folder.Path() / journal);
        folder.Write("prefs.db", pristine);
    }

    /// The stored form of a plain key or value.
    std::string Enciphered(std::string_view text) const { return keys.Encode(text); }

    /// Runs `change` on the closed store.
    void Change(const std::function<void(KeyValueStore&)>& change) {
        KeyValueStore closed(folder.Path());
        change(closed);
    }
    void Delete(const std::string& key) {
        // This finds the row only because equal text enciphers to the same key each time.
        Change([&](KeyValueStore& closed) { closed.Delete(Enciphered(key)); });
    }
    void Set(const std::string& key, const std::string& value) {
        Change([&](KeyValueStore& closed) { closed.Set(Enciphered(key), Enciphered(value)); });
    }

    // The log is included because a write that has not reached prefs.db yet would show only there.
    std::string Files() const { return folder.Read("prefs.db") + '|' + ReadIfThere("prefs.db-wal"); }
    std::string ReadIfThere(const std::string& name) const {
        return std::filesystem::exists(folder.Path() / name) ? folder.Read(name) : "";
    }

    /// Starts on the files, tries to save and upload, and tells whether the start refused them; a refusal must leave
    /// them byte for byte as they were, and say so in the player's language.
    bool IsRefused() {
        const std::string before = Files();
        Restart();
        if (Game().IsStarted()) return false;
        // Each of these has to return false for the next one to be tried, so the check passes only
        // if all three are turned down.
        EXPECT_FALSE(Game().Save(SavePoint::Town) || Game().Save(SavePoint::Settings) ||
                     Game().DeleteUserDataFromLocal());
        Game().UpdateLastLoginDateTime();
        run->RunFrames(5);
        const auto boxes = Boxes();
        EXPECT_EQ(boxes.size(), 1u);
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0].title, "InitError");
            // If the texts are not loaded yet, there is no translated message to compare with, and
            // one word is looked for instead.
            const std::string told = run->Get<TextManager>().IsInitialized
                                         ? run->Get<TextManager>().Get(KEY::MSG_ERROR_SAVE_DAMAGED)
                                         : "damaged";
            // Only the part before '#' is compared, since details may be filled in from there; a
            // text without one is compared whole, as find then gives npos.
            EXPECT_THAT(boxes[0].message, HasSubstr(told.substr(0, told.find('#'))));
            lastMessage = boxes[0].message;
        }
        // The files are compared after the stop, so that anything written on closing counts too.
        Stop();
        EXPECT_TRUE(Files() == before) << "the refused files were changed";
        return true;
    }

    const TextCipher keys =
        TextCipher::GenerateKeyFromPassword(LoadReleaseSettings().PREFS_PASSWORD, LoadReleaseSettings().PREFS_SALT);
    std::string portrait, pristine, quest, skill;
    std::string lastMessage;
};

TEST_F(DamagedSave, ANewGameStartsOnAStoreWithNoRows) {
    Change([](KeyValueStore& closed) { closed.DeleteAll(); });
    Restart();
    EXPECT_TRUE(Game().IsStarted());
    EXPECT_EQ(Game().PlayerCharacterManager().Items.size(), 3u);
}

TEST_F(DamagedSave, AFlippedBitInAStoredKeyRefusesTheStart) {
    // The value is kept under a key with one bit changed, so the store now both lacks a row and
    // has one under a key that the game never wrote.
    Change([&](KeyValueStore& closed) {
        std::string flipped = Enciphered("P_K_PL_CNT");
        flipped[5] ^= 0x02;
        const std::string value = closed.Get(Enciphered("P_K_PL_CNT")).value();
        closed.Delete(Enciphered("P_K_PL_CNT"));
        closed.Set(flipped, value);
    });
    EXPECT_TRUE(IsRefused());
}

TEST_F(DamagedSave, AMissingValueRefusesTheStartInsteadOfTakingItsDefault) {
    for (const std::string key : {"P_K_PL_CNT", "ITM_CNT_0", "ITM_DAT_0_2", "P_K_PL_EXP_0", "P_K_GOLD_CNT",
                                  "P_K_PL_STR_1", "P_K_IS_USE_MUSIC", "P_K_P_SCUT_ID_SKIL_0_3", "P_K_P_WEP_ID_0",
                                  "P_K_CHA_NAME_2", "P_K_ST_BUF_SRC_ID_0_0", quest.c_str(), skill.c_str()}) {
        SCOPED_TRACE(key);
        Mend();
        Delete(key);
        EXPECT_TRUE(IsRefused());
    }
}

TEST_F(DamagedSave, AValueThatDoesNotReadOrBreaksARuleRefusesTheStart) {
    // Set enciphers each value properly, so it is the reading or a rule that has to refuse it. The
    // second gold count is one above the wallet's cap of 2,000,000,000.
    const struct {
        const char* key;
        std::string value;
        const char* told;
    } cases[] = {
        {"P_K_GOLD_CNT", "lots", "P_K_GOLD_CNT does not hold a whole number"},
        {"P_K_IS_USE_SOUND", "perhaps", "P_K_IS_USE_SOUND does not hold True or False"},
        {"P_K_DUN_COMP_LV_100000_0", "2147483647", "Invalid floor 2147483647"},
        {"P_K_GOLD_CNT", "2000000001", "Invalid gold count 2000000001"},
        {"P_K_UID", "not an id", "Invalid user id"},
        {"P_K_CHA_NAME_1", "line\nbreak", "Invalid text under P_K_CHA_NAME_1"},
        {"P_K_CHA_NAME_1", std::string(13, 'a'), "Invalid character name"},
        {"P_K_NOT_A_KEY_0", "1", "nothing that the game stores"},
    };
    for (const auto& [key, value, told] : cases) {
        SCOPED_TRACE(key);
        Mend();
        Set(key, value);
        EXPECT_TRUE(IsRefused());
        EXPECT_THAT(lastMessage, HasSubstr(told));
    }
    Mend();
    // Written directly and not through Set, which would encipher the text and so make it
    // decipherable.
    Change([&](KeyValueStore& closed) { closed.Set(Enciphered("P_K_GEM_CNT"), "not cipher text"); });
    EXPECT_TRUE(IsRefused());
    EXPECT_THAT(lastMessage, HasSubstr("does not decipher"));
}

TEST_F(DamagedSave, AFileThatCannotBeReadIsToldInTheGamesWindow) {
    folder.Write("prefs.db", pristine.substr(0, pristine.size() / 2));
    EXPECT_TRUE(IsRefused());
    EXPECT_THAT(lastMessage, HasSubstr("is damaged, and has been left as it is"));
}

// What a played game leaves behind: rows past the end of a list that has shrunk, and the art tools' places.
TEST_F(DamagedSave, WhatTheGameItselfLeavesStartsAsItWas) {
    Restart();
    Hero().BuffManager.RemoveAllBuff();
    const ItemList bag = Hero().ItemManager.ListItem;
    for (int index = bag.Count() - 1; index >= 2; --index)
        if (!Hero().EquipManager.IsEquiped(bag[index])) Hero().ItemManager.RemoveItem(*bag[index]);
    ASSERT_TRUE(Game().Save(SavePoint::Town));
    Restart();
    const std::string shrunk = Record();
    Stop();
    Change([](KeyValueStore& closed) {
        // These keys are stored in plain text, unlike the ones that Set writes, so they go in
        // without Enciphered.
        closed.Set("EnemyListIndex", "7");
        closed.Set("WEAPON_LAST_INDEX", "-1");
        closed.Set("IsShowAura", "True");
    });
    for (int start = 0; start < 2; ++start) {
        Restart();
        ASSERT_TRUE(Game().IsStarted()) << (Boxes().empty() ? "" : Boxes()[0].message);
        EXPECT_TRUE(Record() == shrunk);
    }
}

// Whatever one flipped bit or one lost row does, the game either starts on the save as it was, or refuses it and
// leaves it alone.
TEST_F(DamagedSave, NoSingleFlippedBitOrLostRowChangesTheSave) {
    // A fixed seed repeats the same trials from run to run, though the distribution and the
    // shuffle may differ between standard libraries.
    std::mt19937 random(20261229);
    int refused = 0;
    for (int trial = 0; trial < 24; ++trial) {
        Mend();
        std::string bytes = pristine;
        const size_t bit = std::uniform_int_distribution<size_t>(0, bytes.size() * 8 - 1)(random);
        // Bit 19, for example, is bit 3 of byte 2.
        bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << bit % 8));
        folder.Write("prefs.db", bytes);
        SCOPED_TRACE(fmt::format("bit {}", bit));
        if (IsRefused()) {
            ++refused;
        } else {
            EXPECT_TRUE(Record() == portrait) << "started on a changed save";
        }
    }
    // Guards against a pass in which no flip was ever noticed.
    EXPECT_GT(refused, 0);

    Mend();
    std::vector<std::string> keys;
    Change([&](KeyValueStore& closed) {
        // These keys are already enciphered, so their rows are deleted directly below; the
        // fixture's Delete would encipher them a second time.
        for (const auto& [key, value] : closed.Rows()) keys.push_back(key);
    });
    std::shuffle(keys.begin(), keys.end(), random);
    // Taking the first 24 needs at least that many rows in the save. Unlike a flipped bit, which
    // may leave the state as it was, a lost row must always be refused.
    for (const std::string& key : std::span(keys).first(24)) {
        Mend();
        Change([&](KeyValueStore& closed) { closed.Delete(key); });
        SCOPED_TRACE(keys.size());
        EXPECT_TRUE(IsRefused());
    }
}

}  // namespace
}  // namespace zorvi
