/*
 * Writes typed values as items of the backup record and reads the value texts back. The typed
 * ConvertBackupData overloads first make a text and end in the string_view overload, which joins
 * it to the key. The Restore functions take the value text alone, so the caller splits the record
 * and picks the function that fits the key.
 */
#include "foundation/store/backup_values.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/constants/backup.h"
#include "foundation/util/value_text.h"

namespace zorvi::ZorviUtil {

std::string ConvertBackupData(std::string_view key, std::string_view value) {
    return std::string(key) + CO::BACKUP_CONTENT_SEPARATOR + std::string(value);
}

std::string ConvertBackupData(std::string_view key, const char* value) {
    // The explicit string_view selects the joining overload. Passing `value` as it is would call
    // this same function without end.
    return ConvertBackupData(key, std::string_view(value));
}
std::string ConvertBackupData(std::string_view key, bool value) {
    // Flags are 1 and 0 here, whereas EncryptedPrefs writes True and False.
    return ConvertBackupData(key, value ? "1" : "0");
}
std::string ConvertBackupData(std::string_view key, int value) {
    return ConvertBackupData(key, std::to_string(value));
}
std::string ConvertBackupData(std::string_view key, std::int64_t value) {
    return ConvertBackupData(key, std::to_string(value));
}
std::string ConvertBackupData(std::string_view key, std::uint32_t value) {
    return ConvertBackupData(key, std::to_string(value));
}
std::string ConvertBackupData(std::string_view key, float value) {
    return ConvertBackupData(key, FloatToString(value));
}
std::string ConvertBackupData(std::string_view key, glm::vec3 value) {
    return ConvertBackupData(key, Vector3ToString(value));
}

std::string ConvertBackupData(std::string_view key, DateTime value) {
    std::string text = value.ToString("M/d/yyyy h:mm:ss tt");
    std::ranges::replace(text, CO::BACKUP_CONTENT_SEPARATOR, CO::BACKUP_DATE_TIME_SEPARATOR_REPLACE_CHAR);
    return ConvertBackupData(key, text);
}

// The type is in the name of each Restore function because C++ cannot overload on the return type
// alone.
bool RestoreBackupDataToBool(std::string_view text) {
    return StringToBool(text);
}
int RestoreBackupDataToInt(std::string_view text) {
    return StringToInt(text);
}
std::int64_t RestoreBackupDataToLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}
std::uint32_t RestoreBackupDataToUInt(std::string_view text) {
    return Parse<std::uint32_t>(text);
}
float RestoreBackupDataToFloat(std::string_view text) {
    return Parse<float>(text);
}
glm::vec3 RestoreBackupDataToVector3(std::string_view text) {
    return Parse<glm::vec3>(text);
}
std::string RestoreBackupDataToString(std::string_view text) {
    return std::string(text);
}

DateTime RestoreBackupDataToDateTime(std::string_view text) {
    std::string dateText(text);
    // Has to happen before parsing, which expects the usual colons.
    std::ranges::replace(dateText, CO::BACKUP_DATE_TIME_SEPARATOR_REPLACE_CHAR, CO::BACKUP_CONTENT_SEPARATOR);
    if (const auto date = DateTime::TryParse(dateText)) return *date;
    throw std::invalid_argument("Invalid date");
}

}  // namespace zorvi::ZorviUtil
