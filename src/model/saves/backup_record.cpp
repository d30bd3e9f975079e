/*
 * Builds the plain text of a backup and splits such text into a table by key, refusing malformed
 * or repeated items.
 */
#include "model/saves/backup_record.h"

#include "foundation/co.h"
#include "foundation/zorvi_util.h"

namespace zorvi {

std::string MakeBackupRecord(bool isAndroid, const SaveData& wallet, const SaveData& slots) {
    // No separator stands between wallet and slots, because GetBackupData already ends each of its
    // items with one.
    return ZorviUtil::ConvertBackupData(CO::PREFS_KEY_BACKUP_DATA_VERSION, CO::BACKUP_DATA_VERSION) +
           CO::BACKUP_DATA_SEPARATOR + ZorviUtil::ConvertBackupData(CO::PREFS_KEY_IS_TERMINAL_ANDROID, isAndroid) +
           CO::BACKUP_DATA_SEPARATOR + wallet.GetBackupData() + slots.GetBackupData();
}

BackupTable ParseBackupRecord(std::string_view record) {
    BackupTable table;
    for (const std::string_view item : ZorviUtil::Split(record, {&CO::BACKUP_DATA_SEPARATOR, 1})) {
        // Empty pieces are kept so that an item with an empty value still has two parts and
        // passes; a second content separator makes three and throws.
        const auto parts = ZorviUtil::Split(item, {&CO::BACKUP_CONTENT_SEPARATOR, 1}, ZorviUtil::EmptyPieces::Keep);
        if (parts.size() != 2) throw std::runtime_error("Invalid backup item");
        if (!table.emplace(parts[0], parts[1]).second) throw std::runtime_error("Duplicate backup key");
    }
    return table;
}

}  // namespace zorvi
