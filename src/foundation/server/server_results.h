#pragma once

#include <string>

#include "foundation/text/multi_language_string.h"
#include "foundation/util/date_time.h"

namespace zorvi {

// In each of these, `errorMessage` is a text for the player, and is empty on success.

struct BackupGameDataResult {
    std::string restoreID;
    std::string password;
    std::string errorMessage;
};

struct GetGameDataFromCloudBackupResult {
    std::string restoreID;
    std::string password;
    std::string userID;
    DateTime registDateTime;
    DateTime lastRestoreDateTime;  ///< The earliest date for a backup that was never restored.
    int restoreCount = 0;
    int elapsedHour = 0;
    std::string gameData;  ///< Still enciphered.
    std::string errorMessage;
};

struct GetPresentDataResult {
    std::string presentID;
    std::string userID;
    std::string itemID;
    int itemCount = 0;
    MultiLanguageString message;
    DateTime registDateTime;
    std::string errorMessage;  ///< Also set when no present is waiting.
};

/// Versions as ZorviUtil::GetApplicationVersion counts them.
struct GetAppVersionInfoResult {
    int currentVersion = 0;
    int minVersion = 0;
    std::string errorMessage;
};

}  // namespace zorvi
