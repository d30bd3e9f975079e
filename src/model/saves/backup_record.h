#pragma once

#include "model/saves/save_data.h"

namespace zorvi {

/// The plain text of a backup record: its header, the wallet, then the slots.
std::string MakeBackupRecord(bool isAndroid, const SaveData& wallet, const SaveData& slots);

/// Throws when an item is not one key and one value, or a key stands twice.
BackupTable ParseBackupRecord(std::string_view record);

}  // namespace zorvi
