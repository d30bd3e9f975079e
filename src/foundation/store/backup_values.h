#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "foundation/util/date_time.h"

/// The items of the backup record: "key:value", with neither ":" nor TAB in the value. Callers add the TAB after each.
namespace zorvi::ZorviUtil {

std::string ConvertBackupData(std::string_view key, bool value);
std::string ConvertBackupData(std::string_view key, int value);
std::string ConvertBackupData(std::string_view key, std::int64_t value);
std::string ConvertBackupData(std::string_view key, std::uint32_t value);
std::string ConvertBackupData(std::string_view key, float value);
/// Keeps whole seconds, and not the date's kind.
std::string ConvertBackupData(std::string_view key, DateTime value);
std::string ConvertBackupData(std::string_view key, glm::vec3 value);
/// The text is written as it is, so it must hold no separator.
std::string ConvertBackupData(std::string_view key, std::string_view value);
/// Without this overload, a literal would be written as a bool.
std::string ConvertBackupData(std::string_view key, const char* value);

// Each of these throws std::invalid_argument for a value text that it cannot read.
bool RestoreBackupDataToBool(std::string_view text);
int RestoreBackupDataToInt(std::string_view text);
std::int64_t RestoreBackupDataToLong(std::string_view text);
std::uint32_t RestoreBackupDataToUInt(std::string_view text);
float RestoreBackupDataToFloat(std::string_view text);
DateTime RestoreBackupDataToDateTime(std::string_view text);
glm::vec3 RestoreBackupDataToVector3(std::string_view text);
std::string RestoreBackupDataToString(std::string_view text);

}  // namespace zorvi::ZorviUtil
