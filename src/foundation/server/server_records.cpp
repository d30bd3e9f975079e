/*
 * Turns the JSON text of a server answer into the result structs. Each reader parses the text once
 * into a Record and then draws its fields out by name, converting them to text, date or int on the
 * way. The readers leave `errorMessage` empty. They catch nothing, so a parse error or a field of
 * the wrong type reaches the caller as an exception.
 */
#include "foundation/server/server_records.h"

#include <climits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "foundation/text/placeholders.h"

namespace zorvi::ServerRecords {
namespace {

// The accessors are not const because `operator[]` on a non-const JSON object adds a null entry
// for an absent name. That lets one null check cover both a missing and a null field.
class Record {
public:
    explicit Record(std::string_view json) : fields(nlohmann::json::parse(json)) {
        // Without this check an answer of plain `null` would pass as a record with no fields,
        // since `operator[]` turns a null value into an object.
        if (!fields.is_object()) throw std::runtime_error("The answer is not a record");
    }

    std::string Text(const char* name) { return fields[name].is_null() ? "" : fields[name].get<std::string>(); }
    std::string Message(const char* name) { return ZorviUtil::ConvertBreakMarkToBR(Text(name)); }
    DateTime Date(const char* name) { return DateTime::TryParse(Text(name)).value_or(DateTime()); }

    int Int(const char* name) {
        const nlohmann::json& field = fields[name];
        if (field.is_null()) return 0;
        // 3.0 counts as a float and is refused. The range is tested before `get<int>`, which would
        // otherwise narrow 2147483648 without an error. A double holds each int exactly, so both
        // limits themselves still pass.
        if (!field.is_number_integer() || field.get<double>() < INT_MIN || field.get<double>() > INT_MAX)
            throw std::runtime_error(std::string(name) + " is not an integer");
        return field.get<int>();
    }

private:
    nlohmann::json fields;
};

}  // namespace

GetGameDataFromCloudBackupResult ReadRestoreData(std::string_view json) {
    Record record(json);
    return {.restoreID = record.Text("RestoreID"),
            .password = record.Text("Password"),
            .userID = record.Text("UserID"),
            .registDateTime = record.Date("RegistDateTime"),
            .lastRestoreDateTime = record.Date("LastRestoreDateTime"),
            .restoreCount = record.Int("RestoreCount"),
            .elapsedHour = record.Int("ElapsedHour"),
            .gameData = record.Text("GameData")};
}

GetPresentDataResult ReadPresentItemData(std::string_view json) {
    Record record(json);
    MultiLanguageString message{.English = record.Message("MessageEN"),
                                .Japanese = record.Message("MessageJA"),
                                .ChineseSimplified = record.Message("MessageKAN"),
                                .ChineseTranditional = record.Message("MessageHAN"),
                                .Korean = record.Message("MessageKR")};
    return {.presentID = record.Text("PresentID"),
            .userID = record.Text("UserID"),
            .itemID = record.Text("ItemID"),
            .itemCount = record.Int("ItemCount"),
            .message = std::move(message),
            .registDateTime = record.Date("RegistDateTime")};
}

GetAppVersionInfoResult ReadAppVersionInfo(std::string_view json, engine::Platform platform) {
    Record record(json);
    // Each platform has its own pair of fields. The values are positional: current version first,
    // then minimum.
    if (platform == engine::Platform::Android) return {record.Int("CurrentAndroid"), record.Int("MinAndroid")};
    return {record.Int("CurrentIos"), record.Int("MinIos")};
}

DateTime ReadServerDateTimeData(std::string_view json) {
    Record record(json);
    return DateTime::From({record.Int("year"), record.Int("month"), record.Int("day"), record.Int("hour"),
                           record.Int("minute"), record.Int("second")});
}

}  // namespace zorvi::ServerRecords
