#pragma once

#include <gmock/gmock.h>

#include "model/saves/backup_record.h"
#include "support/full_disk.h"
#include "support/heroes.h"
#include "support/scratch_folder.h"
#include "support/started_game.h"

namespace zorvi {

/// The user id of whoever made the backups that the tests restore.
inline constexpr char OWNER_ID[] = "240501123456789";

/// The game on one device: a store on disk, and the run that is using it.
class Installation {
public:
    explicit Installation(support::GameOptions options = {}) : options(std::move(options)) { Restart(); }

    /// Ends the run without warning, and starts the next.
    void Restart() {
        Stop();
        options.store = &store.emplace(KeyValueStore::Open(folder.Path()));
        run = std::make_unique<support::StartedGame>(options);
    }

    /// Ends the run without warning, and closes its store.
    void Stop() {
        run.reset();
        store.reset();
    }

    ZorviGameManager& Game() { return run->Game(); }
    PlayerCharacter& Hero() { return run->Hero(); }
    EncryptedPrefs& Prefs() { return run->Get<EncryptedPrefs>(); }
    std::vector<MessageBoxContent> Boxes() const { return run->view.OpenBoxes(); }
    /// The deciphered backup record.
    std::string Record() { return run->Get<TextCipher>().Decode(Game().MakeBackupData()); }
    bool Restore(const std::string& record) {
        return Game().RestoreFromBackupData(run->Get<TextCipher>().Encode(record), OWNER_ID);
    }

    support::GameOptions options;
    support::ScratchFolder folder;
    std::optional<KeyValueStore> store;
    std::unique_ptr<support::StartedGame> run;
};

/// What `work` answers while the disk takes no writes.
inline bool OnAFullDisk(const std::function<bool()>& work) {
    const support::FullDisk disk(0);
    return work();
}

}  // namespace zorvi
