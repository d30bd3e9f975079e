/*
 * Plays cloud backup and restore through the dialogs against a local server whose state and
 * answers the tests control. Most tests first back up a veteran and then change to another save
 * folder with a beginner in it. They attempt a restore and compare the decoded save and the user
 * ID with what was there before. SavedRecord restarts the game for this, so the comparison covers
 * what was really stored. The remaining tests cover slow, failing and overfull servers and the
 * registration of a user.
 */
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/platform/http_client.h"
#include "support/playtest/played_test.h"
#include "support/server/stand_in_server.h"

namespace playtest {
namespace {

using namespace std::chrono_literals;

class CloudBackup : public PlayedTest {
protected:
    void Start() { Play({"until TextTapToStart", "answered"}); }

    void SaveToCloud() {
        Play({"tap ButtonRestoreData", "tap ButtonGoToCloudBackup", "tap ButtonSaveBackup", "tap ButtonYes"});
    }

    /// Backs a veteran up, and moves to another device with a beginner on it.
    void BackUpAndChangeDevice() {
        // The server has to be there before the game starts.
        Play({"server"});
        Start();
        Play({"given hero Ash", "given veteran", "given gems 4321"});
        SaveToCloud();
        Play({"covered ButtonSaveBackup", "until ButtonCloseBackupDataInfoDialog"});
        // The ID and password are read while the dialog shows them, because SavedRecord below ends
        // the session's game.
        restoreID = player.Read("TextBackupDataInfoRestoreID");
        password = player.Read("TextBackupDataInfoRestorePassword");
        ownerID = session.Game().ConfigManager().UserID;
        // Taken after the backup and before the change of folder, as it reads the save of the
        // current device.
        backedUp = SavedRecord();

        // A different folder holds a different save, which makes this the second device. The
        // beginner's hero and item differ from the veteran's, so a restore that changes too little
        // or too much shows.
        Play({"folder other"});
        Start();
        Play({"given hero Bea", "given item 1000000 7"});
    }

    /// Leaves the message that the attempt ends with on the screen.
    void Restore(const std::string& withPassword) {
        Start();
        Play({"tap ButtonRestoreData", "tap ButtonGoToRestore", "tap InputFieldRestoreID", "type " + restoreID});
        Play({"tap InputFieldRestorePassword", "type " + withPassword, "tap ButtonRestoreGameData", "tap ButtonYes"});
        Play({"covered ButtonRestoreGameData", "until Dialog_1_Base/ImageDialog/ButtonClose"});
    }

    /// Runs frames as fast as they go for as long as the dialog waits for the server, which may take a thousand
    /// requests. Gives up after a minute.
    void Hurry() {
        const auto end = std::chrono::steady_clock::now() + 1min;
        // Both ends are needed: the effect vanishes when the answer is in, and the clock stops a
        // wait that never ends. A timeout is not reported here, so the caller has to check the
        // message that follows.
        while (player.Find("ImageConnectEffect") && std::chrono::steady_clock::now() < end)
            session.GetWorld().Tick(Session::FRAME);
    }

    /// Escape closes the message, goes back to the menu and closes the dialog.
    void LeaveForTheTitle() {
        Play({"key Escape", "key Escape", "key Escape", "tap TextTapToStart", "expect TextSelectCharacterName Ash"});
    }

    /// All that the wallet and the slots hold after a restart.
    std::string SavedRecord() {
        // Killing the game first drops whatever was only in memory.
        session.Kill();
        Start();
        // Decoded, so that tests can compare plain text and also edit it.
        return Cipher().Decode(session.Game().MakeBackupData());
    }

    // Fetched from the current world at each call, because the helpers restart the game in
    // between.
    const TextCipher& Cipher() { return session.GetWorld().Get<TextCipher>(); }

    std::string restoreID, password, ownerID, backedUp;
};

TEST_F(CloudBackup, MovesTheWholeSaveToAnotherDevice) {
    BackUpAndChangeDevice();
    // A restore is refused before 24 hours have passed, so the clock is moved exactly that far.
    // The next test shows the refusal at 23.
    Play({"server hours 24"});
    Restore(password);
    Play({"expect TextMessage has been restored", "tap ButtonClose", "absent DialogRestore", "answered"});
    EXPECT_EQ(SavedRecord(), backedUp);
    // The owner moves along with the save: the second device now has the first one's user ID.
    EXPECT_EQ(session.Game().ConfigManager().UserID, ownerID);

    Play({"tap ButtonRestoreData", "tap ButtonGoToCloudBackup", "answered"});
    // The backup was made at noon on 5 March, and the restore came 24 hours later, at noon on the
    // 6th.
    Play({"expect TextCloudDataMakeDate 2025/03/05 12:00:00",
          "expect TextCloudDataLastRestoreDate 2025/03/06 12:00:00"});
}

TEST_F(CloudBackup, RefusalsLeaveTheSaveAsItWas) {
    BackUpAndChangeDevice();
    const std::string own = SavedRecord();
    // Both fields are still empty, which is refused with a message of its own.
    Play({"tap ButtonRestoreData", "tap ButtonGoToRestore", "tap ButtonRestoreGameData",
          "expect TextMessage enter both"});

    // One refusal for the waiting time, one for a password with a digit too many, and one for a
    // server that cannot be reached. Each must show its own message.
    const struct {
        std::string server, password, message;
    } cases[] = {{"hours 23", password, "24 hours"},
                 {"hours 1", password + "0", "No backup has"},
                 {"down", password, "could not be reached"}};
    for (const auto& refusal : cases) {
        Play({"server " + refusal.server, "restart"});
        Restore(refusal.password);
        Play({"expect TextMessage " + refusal.message});
    }
    Play({"server up"});
    // Checked once after the three refusals, so a change made by one of them would still be seen.
    EXPECT_EQ(SavedRecord(), own);
}

TEST_F(CloudBackup, ADamagedRecordLeavesTheSaveAsItWas) {
    BackUpAndChangeDevice();
    Play({"server hours 24"});
    const std::string own = SavedRecord(), ownID = session.Game().ConfigManager().UserID;
    // Edits the plain text and encodes it again, so the damage lies in the content and decoding
    // still succeeds.
    const auto changed = [&](const char* pattern, const char* replacement) {
        return Cipher().Encode(std::regex_replace(backedUp, std::regex(pattern), replacement));
    };
    // In turn: text that cannot be decoded, a colon inside the number of gems although the colon
    // parts key from value, a key that is missing under its name, a strength of 9999 put in for
    // the stored one, and a negative number of gems.
    const std::string records[] = {"not a cipher text", changed("4321", "43:21"), changed("P_K_CHA_ID", "P_K_LOST"),
                                   changed("(P_K_PL_STR_0):[0-9]+", "$1:9999"), changed("4321", "-1")};
    for (const std::string& record : records) {
        // Replaces the record inside the server. The ID, password and waiting time stay right, so
        // the restore gets as far as reading the data.
        session.Server().Lock()->backups.at(0).gameData = record;
        Restore(password);
        Play({"expect TextMessage could not be restored"});
        EXPECT_EQ(SavedRecord(), own);
        EXPECT_EQ(session.Game().ConfigManager().UserID, ownID);
    }
    // Five failed attempts must not count as restores on the server.
    EXPECT_EQ(session.Server().Lock()->backups.at(0).restoreCount, 0);
}

// A server may answer with a backup other than the one asked for, or with an owner that the game never made.
TEST_F(CloudBackup, AnAnswerForAnotherBackupOrAnUnsoundOwnerIsRefused) {
    BackUpAndChangeDevice();
    const std::string own = SavedRecord(), ownID = session.Game().ConfigManager().UserID;
    // Makes an answer that is sound but for the three values passed in: the game data is the real
    // backup, and 48 hours are more than the 24 needed.
    const auto answer = [&](const std::string& rid, const std::string& pass, const std::string& owner) {
        const nlohmann::json record = {{"RestoreID", rid},  {"Password", pass},
                                       {"UserID", owner},   {"RegistDateTime", "2025/03/01 12:00:00"},
                                       {"RestoreCount", 0}, {"GameData", Cipher().Encode(backedUp)},
                                       {"ElapsedHour", 48}};
        return Cipher().Encode(record.dump());
    };
    // In turn: a wrong restore ID, a wrong password, an empty owner, and an owner of 1,048,576
    // digits.
    const std::string answers[] = {answer("1234512345", password, ownerID), answer(restoreID, "99999", ownerID),
                                   answer(restoreID, password, ""),
                                   answer(restoreID, password, std::string(1 << 20, '7'))};
    for (const std::string& text : answers) {
        Start();
        Play({"tap ButtonRestoreData", "answered", "tap ButtonGoToRestore", "tap InputFieldRestoreID",
              "type " + restoreID, "tap InputFieldRestorePassword", "type " + password});
        // Queued after the earlier requests have been answered and just before the tap that sends
        // the restore, so that no other request is in between.
        session.Server().Lock()->scripted["5"].push_back({text});
        Play({"tap ButtonRestoreGameData", "tap ButtonYes", "covered ButtonRestoreGameData",
              "until Dialog_1_Base/ImageDialog/ButtonClose", "expect TextMessage could not be restored"});
        // A refused answer must leave both the save and the owner untouched, even though the game
        // data in it could be read.
        EXPECT_EQ(SavedRecord(), own);
        EXPECT_EQ(session.Game().ConfigManager().UserID, ownID);
    }
}

TEST_F(CloudBackup, AnOlderRequestThatFailsLateDoesNotHideANewBackup) {
    Play({"server"});
    Start();
    HttpOptions& options = session.GetWorld().Get<HttpClient>().options;
    // Shortens the wait for the first request alone. The old value is kept and put back once that
    // request is on its way.
    const auto patience = std::exchange(options.patience, std::chrono::seconds(2));
    // Emptied first, so that the wait below ends with the request of this tap and not with an
    // older one.
    session.Server().Lock()->requests.clear();
    Play({"server stall", "tap ButtonRestoreData"});
    // The server must have received the request before it is set right again, or the request would
    // simply succeed.
    session.RunUntil([this] { return !session.Server().Lock()->requests.empty(); });
    options.patience = patience;

    // Waits until no answer is open, by which time the old request has failed as well. The date of
    // the new backup must still be on the screen.
    Play({"server up", "tap ButtonGoToCloudBackup", "tap ButtonSaveBackup", "tap ButtonYes", "answered"});
    Play({"expect TextCloudDataMakeDate 2025/03/05"});
}

TEST_F(CloudBackup, ARestoreFromAServerThatTricklesEndsInTheConnectionError) {
    Play({"server", "given hero Ash"});
    Start();
    session.GetWorld().Get<HttpClient>().options.deadline = 1s;
    // Each byte comes in good time for the stall timer, and the first alone would come after the deadline.
    Play({"server trickle 2", "tap ButtonRestoreData", "tap ButtonGoToRestore", "tap InputFieldRestoreID", "type 1"});
    Play({"tap InputFieldRestorePassword", "type 2", "tap ButtonRestoreGameData", "tap ButtonYes"});
    // Escape is pressed while the request is still running. The dialog must stay and show the
    // error when the deadline passes.
    Play({"key Escape", "covered ButtonGoToMenuFromRestore", "until TextMessage"});
    Play({"expect TextMessage could not be reached"});
    // Reaching the character list again shows that the dialog can still be closed after the error
    // and that the hero is still there.
    LeaveForTheTitle();
}

TEST_F(CloudBackup, AServerThatTakesEveryIdEndsTheBackupInAnError) {
    Play({"server", "given hero Ash"});
    Start();
    Play({"server taken"});
    SaveToCloud();
    // With each ID taken the game tries again and again, which would take long at the normal frame
    // rate.
    Hurry();
    Play({"expect TextMessage could not be reached", "expect TextMessage :002"});
    LeaveForTheTitle();

    // Without a user ID the game has to register before it can back up. The same server now makes
    // that first step fail, and the message is a different one.
    session.Game().ConfigManager().UserID.clear();
    Play({"key Escape", "tap ButtonRestoreData", "tap ButtonGoToCloudBackup", "tap ButtonSaveBackup", "tap ButtonYes"});
    Hurry();
    Play({"expect TextMessage could not be registered"});
    LeaveForTheTitle();
    // A failed registration must not leave an ID behind that the server does not know.
    EXPECT_EQ(session.Game().ConfigManager().UserID, "");
}

TEST_F(CloudBackup, RegistersAUserFirstWhenThereIsNone) {
    Play({"server down"});
    Start();
    SaveToCloud();
    Play({"until Dialog_1_Base/ImageDialog/ButtonClose", "expect TextMessage could not be registered",
          "tap ButtonClose"});
    // The second attempt is made from the same dialog without a restart, so the first failure must
    // not block it.
    Play({"expect TextCloudDataMakeDate Not connected", "server up", "tap ButtonSaveBackup", "tap ButtonYes"});
    Play({"until ButtonCloseBackupDataInfoDialog"});
    // The backup must carry the ID that the game has just received and kept. The check after it
    // rules out that both are merely empty.
    EXPECT_EQ(session.Server().Lock()->backups.at(0).userID, session.Game().ConfigManager().UserID);
    EXPECT_NE(session.Game().ConfigManager().UserID, "");
}

}  // namespace
}  // namespace playtest
