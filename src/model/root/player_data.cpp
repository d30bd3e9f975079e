/*
 * Loads a player's saved data and writes it back in transactions. Ordinary saves note what is due
 * in `unsaved` and go through Commit(); restoring and wiping go through ReplaceProgress(), which
 * rebuilds the whole store. Both clear the list of due writes only after the store has committed,
 * so a refused save is still due at the next one. A store that refuses a write is reported as
 * false.
 */
#include "model/root/player_data.h"

#include "foundation/server/identifiers.h"
#include "foundation/zorvi_util.h"
#include "model/saves/backup_record.h"

namespace zorvi {
namespace {

/// Runs `work`, and answers false in place of a `Failure`.
template <class Failure>
bool Attempt(const std::function<void()>& work) {
    // Exceptions of any other type pass through to the caller.
    try {
        work();
        return true;
    } catch (const Failure& error) {
        ZorviUtil::DebugMessage(error.what(), DebugMessageType::Error);
        return false;
    }
}

}  // namespace

PlayerData::PlayerData(const MasterData& masters, EncryptedPrefs& prefs, ConfigManager& config, StoredSave& stored)
    : config(config), buttonLayout(prefs), tutorial(prefs), slots(masters), masters(masters), prefs(prefs) {
    // Inside one transaction the store locks its file once, not once for each of the many keys.
    engine::KeyValueStore::Transaction reading(prefs.Store());
    stored.Load("settings", [&] {
        config.LoadStoredValues();
        if (!config.UserID.empty() && !IsUserID(config.UserID)) throw std::runtime_error("Invalid user id");
    });
    stored.Load("button layout", [&] { buttonLayout.LoadFromPrefs(); });
    stored.Load("wallet", [&] { wallet.LoadFromPrefs(prefs); });
    const auto slotShapes = [&] { return StoredSave::SlotShapes(slots); };
    stored.Load(
        "character slots", [&] { slots.LoadFromPrefs(prefs); }, slotShapes);
    stored.Load("tutorial", [&] { tutorial.LoadFromPrefs(); });
    stored.Finish();
    reading.Commit();
    // Only noted here, as construction writes nothing; the next commit stores it.
    if (slots.InitProcessPlayerCharacter()) unsaved.insert(SavePoint::Slots);
}

bool PlayerData::SaveStart() {
    unsaved.insert(SavePoint::Settings);
    return Commit([this] { config.IncBootCount(); });
}

bool PlayerData::Save(SavePoint point) {
    if (point == SavePoint::Town || point == SavePoint::Dungeon) {
        // Needs a current character. From here on both points are an ordinary slots save, so the
        // mark reaches the store with the slots.
        slots.CurrentPlayerCharacter().IsInDungeon = point == SavePoint::Dungeon;
        point = SavePoint::Slots;
    }
    unsaved.insert(point);
    return Commit([] {});
}

bool PlayerData::DeleteCurrentPlayerCharacter() {
    // The removed character is kept until a commit succeeds, since its keys still have to be
    // deleted from the store.
    deletedCharacters.push_back(slots.DeleteCurrentPlayerCharacter());
    return Save(SavePoint::Slots);
}

bool PlayerData::Commit(const std::function<void()>& alsoWrite) {
    return Attempt<StoreError>([&] {
        SaveScope scope(prefs);
        alsoWrite();
        WriteUnsaved();
        scope.Commit();
        // Not reached when the store throws, so whatever was due stays noted and goes out with the
        // next save.
        unsaved.clear();
        deletedCharacters.clear();
    });
}

void PlayerData::WriteUnsaved() {
    // Before the slots are written, so that a deletion cannot take away a key saved in the same
    // pass.
    for (const auto& character : deletedCharacters) character->DeleteFromPrefs(prefs);
    if (unsaved.contains(SavePoint::Slots)) {
        wallet.SaveToPrefs(prefs);
        slots.SaveToPrefs(prefs);
    }
    if (unsaved.contains(SavePoint::Settings)) config.SaveToPrefs();
    if (unsaved.contains(SavePoint::Tutorial)) tutorial.SaveToPrefs();
    if (unsaved.contains(SavePoint::ButtonLayout)) buttonLayout.SaveToPrefs();
}

bool PlayerData::Restore(std::string_view record, const std::string& userID) {
    if (!IsUserID(userID)) return false;
    // A tuple of references: copying it into `before` takes the values, and assigning `before`
    // back writes them into the settings. Wallet and slots need no such copy, as ReplaceProgress()
    // assigns them only after its commit.
    auto changedSettings = std::tie(config.UserID, config.IsPlayedOpening, config.IsReviewd,
                                    tutorial.IsReceivedBasicOperatingInstructions);
    const std::tuple<std::string, bool, bool, bool> before = changedSettings;

    const bool isRestored = Attempt<std::exception>([&] {
        ReplaceProgress([&] {
            WriteRecord(ParseBackupRecord(record));
            WriteSettingsOfRestore(userID);
        });
    });
    if (!isRestored) changedSettings = before;
    return isRestored;
}

void PlayerData::WriteRecord(const BackupTable& table) {
    // Restored into locals, so a record refused halfway leaves the player's wallet and slots
    // alone.
    PlayerInfo restoredWallet;
    PlayerCharacterManager restoredSlots(masters);
    restoredSlots.SelectPlayerCharacter(slots.SelectIndex());
    if (!restoredWallet.RestoreFromBackupData(table) || !restoredSlots.RestoreFromBackupData(table))
        throw std::runtime_error("Invalid backup data");
    restoredWallet.SaveToPrefs(prefs);
    restoredSlots.SaveToPrefs(prefs);
}

void PlayerData::WriteSettingsOfRestore(const std::string& userID) {
    // Whoever has a backup has seen the opening and the tutorial.
    config.IsPlayedOpening = config.IsReviewd = tutorial.IsReceivedBasicOperatingInstructions = true;
    config.RestoreUserID(userID);
    tutorial.SaveToPrefs();
    // The layout itself has not changed, but the store was emptied before this runs and would lose
    // it.
    buttonLayout.SaveToPrefs();
}

bool PlayerData::Wipe() {
    if (!Attempt<StoreError>([this] { ReplaceProgress([] {}); })) return false;
    // Read again only after the commit, so a refused wipe leaves the settings in memory as they
    // were.
    config.LoadFromPrefs();
    return true;
}

void PlayerData::ReplaceProgress(const std::function<void()>& fillStore) {
    SaveScope scope(prefs);
    prefs.Store().DeleteAll();
    fillStore();

    // Read back before the commit: a save that the next start could not load never reaches the disk.
    PlayerInfo newWallet;
    PlayerCharacterManager newSlots(masters);
    newWallet.LoadFromPrefs(prefs);
    newSlots.LoadFromPrefs(prefs);
    if (newSlots.InitProcessPlayerCharacter()) newSlots.SaveToPrefs(prefs);
    scope.Commit();

    wallet = newWallet;
    slots = std::move(newSlots);
    unsaved.clear();
    deletedCharacters.clear();
}

}  // namespace zorvi
