#pragma once

#include "foundation/settings/config_manager.h"
#include "foundation/settings/dungeon_button_info_manager.h"
#include "foundation/settings/tutorial_manager.h"
#include "model/characters/player_character_manager.h"
#include "model/characters/player_info.h"
#include "model/root/stored_save.h"

namespace zorvi {

/// What a save point stores.
enum class SavePoint {
    Town,      ///< The wallet and the slots; the current character is marked as not in a dungeon.
    Dungeon,   ///< The same, with the current character marked as in one.
    Slots,     ///< The same, with the marks as they stand. Needs no current character.
    Settings,  ///< The ConfigManager.
    Tutorial,
    ButtonLayout,
};

/// Everything that is saved, and the ways in which it reaches the store. Each of them is one commit.
class PlayerData {
public:
    /// Reads the store, judged whole as it goes, and writes nothing. Throws SaveDamaged when any of it is not as
    /// the game wrote it.
    PlayerData(const MasterData& masters, EncryptedPrefs& prefs, ConfigManager& config, StoredSave& stored);

    /// Counts the start, and stores the empty slots of a first one.
    bool SaveStart();
    /// False when the disk refuses. The previous save is then whole, and the next save makes up for this one.
    bool Save(SavePoint point);
    /// Empties the selected slot, and saves.
    bool DeleteCurrentPlayerCharacter();

    /// Replaces the wallet and the slots by those of a deciphered backup record, and takes over its owner's id.
    /// False when the record or the id is unsound, or the disk refuses; memory and store are then as they were.
    bool Restore(std::string_view record, const std::string& userID);
    /// Empties the store and starts afresh. False, with nothing changed, when the disk refuses.
    bool Wipe();

    ConfigManager& config;
    DungeonButtonInfoManager buttonLayout;
    TutorialManager tutorial;
    PlayerInfo wallet;
    PlayerCharacterManager slots;

private:
    bool Commit(const std::function<void()>& alsoWrite);
    void WriteUnsaved();
    void WriteRecord(const BackupTable& table);
    void WriteSettingsOfRestore(const std::string& userID);
    /// Empties the store, lets `fillStore` write, and takes wallet and slots from the result. Throws on failure.
    void ReplaceProgress(const std::function<void()>& fillStore);

    const MasterData& masters;
    EncryptedPrefs& prefs;
    /// What the next commit has to write, and whose keys it has to delete first.
    std::set<SavePoint> unsaved;
    std::vector<std::shared_ptr<PlayerCharacter>> deletedCharacters;
};

}  // namespace zorvi
