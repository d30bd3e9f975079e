#pragma once

#include <string_view>

#include "foundation/server/server_results.h"

/// The JSON records in the server's answers. A field that is missing or null reads as empty or 0, and a date text that
/// is unreadable as the earliest date. Anything else that is amiss throws.
namespace zorvi::ServerRecords {

GetGameDataFromCloudBackupResult ReadRestoreData(std::string_view json);
GetPresentDataResult ReadPresentItemData(std::string_view json);
GetAppVersionInfoResult ReadAppVersionInfo(std::string_view json, engine::Platform platform);
DateTime ReadServerDateTimeData(std::string_view json);

}  // namespace zorvi::ServerRecords
