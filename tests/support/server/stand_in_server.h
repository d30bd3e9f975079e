#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/platform/release_settings.h"
#include "foundation/cipher/text_cipher.h"
#include "foundation/util/date_time.h"
#include "support/server/https_server.h"

namespace support {

/// The game server, as far as the game can tell: all twelve modes over TLS, with state that a test can set and read.
class StandInServer {
public:
    using Form = HttpsServer::Form;

    struct Backup {
        std::string restoreID, password, userID, gameData;
        zorvi::DateTime madeAt;
        std::optional<zorvi::DateTime> restoredAt;
        int restoreCount = 0;
    };

    /// For whoever asks first.
    struct Present {
        std::string presentID, itemID;
        int itemCount = 1;
    };

    struct State {
        /// Each user id, with the record of its latest login.
        std::map<std::string, std::string> users;
        std::vector<Backup> backups;
        std::vector<Present> presents;
        int currentVersion = 0, minVersion = 0;
        zorvi::DateTime now = zorvi::DateTime::From({2025, 3, 5, 12});
        /// Every request so far.
        std::vector<Form> requests;
        /// By mode: replies given, once each, in place of the real ones.
        std::map<std::string, std::deque<Reply>> scripted;
        /// Given to every request while it is set.
        std::optional<Reply> outage;
        /// While set, every reply comes a byte at a time, this long after the one before.
        std::optional<std::chrono::milliseconds> trickle;
        /// Every user id and restore id is said to be taken.
        bool isEveryIDTaken = false;
    };

    /// Holds the server off for as long as it lives: `server.Lock()->minVersion = 101;`
    struct LockedState {
        std::unique_lock<std::mutex> lock;
        State& state;
        State* operator->() const { return &state; }
    };

    explicit StandInServer(const engine::ReleaseSettings& release, const std::string& certifiedAddress = "127.0.0.1");

    /// The release, with this server's address and certificate.
    engine::ReleaseSettings Release() const;
    LockedState Lock() { return {std::unique_lock(mutex), state}; }

    /// One line of a playtest script. Throws for a line that is none of:
    ///   version MINIMUM | present ITEM_ID COUNT | hours N | seconds N (pass) | answer MODE TEXT (once)
    ///   down | stall | status CODE (every answer "1", under that HTTP status) | trickle SECONDS (a byte that often)
    ///   taken (every id) | up (all of these undone)
    void Command(const std::string& line);

private:
    Reply Handle(const Form& form);
    /// The reply before any trickle.
    Reply Choose(Form form);
    std::string Answer(Form& form);
    std::string StoreBackup(Form& form);
    std::string FetchBackup(Form& form);
    std::string CountRestore(Form& form);
    std::string FetchPresent(Form& form);
    std::string DeleteUser(Form& form);
    Backup* FindBackup(Form& form);

    engine::ReleaseSettings release;
    zorvi::TextCipher cipher;
    std::mutex mutex;
    State state;
    int presentsMade = 0;
    HttpsServer server;
};

}  // namespace support
