/*
 * Describes status changes and the buffs that group them, and moves both between tables, saves and
 * the live status. A change is parsed or built first, then ReflectBuff draws its amount and adds
 * it, and RemoveBuff later subtracts that same amount. Saves hold the range and the timing but not
 * the drawn amount, so a buff that was read back has no effect until it is reflected again.
 * Numbers from a save are checked against limits before they are used.
 */
#include "model/status/buff_info.h"

#include <algorithm>

#include "foundation/co.h"
#include "foundation/zorvi_util.h"

namespace zorvi {
namespace {

using ZorviUtil::GetPrefsKey;

// These strings are the names under which saves store the values, so changing one cuts the code
// off from saves already written.
constexpr char PREFS_KEY_CHANGE_COUNT[] = "P_K_ST_BUF_LIST_CNT";
constexpr char PREFS_KEY_CHANGE_STATUS_TYPE[] = "P_K_ST_CHG_ST_TYPE";
constexpr char PREFS_KEY_CHANGE_TYPE[] = "P_K_ST_CHG_TYPE";
constexpr char PREFS_KEY_CHANGE_VALUE_MIN[] = "P_K_ST_CHG_VAL_MIN";
constexpr char PREFS_KEY_CHANGE_VALUE_MAX[] = "P_K_ST_CHG_VAL_MAX";
constexpr char PREFS_KEY_TIME_TYPE[] = "P_K_ST_BUF_TIME_TYPE";
constexpr char PREFS_KEY_ACTIVE_SEC[] = "P_K_ST_BUF_ACT_SEC";
constexpr char PREFS_KEY_REMAINING_ACTIVE_SEC[] = "P_K_ST_BUF_REM_ACT_SEC";
constexpr char PREFS_KEY_SOURCE_ID[] = "P_K_ST_BUF_SRC_ID";

/// Far beyond any amount or duration that the game hands out, and far enough from the limits of an int that sums of
/// changes stay within it.
constexpr int LARGEST_RESTORED_VALUE = 1'000'000;
/// Far more than any skill or item changes at once.
constexpr int MOST_STORED_CHANGES = 100;

// Enum members are stored as plain numbers, so reordering StatusType or StatusChangeType would
// change the meaning of existing saves.
void WriteChange(SaveWriter& out, const StatusChangeInfo& change, const std::string& place) {
    out.Write(GetPrefsKey(PREFS_KEY_CHANGE_STATUS_TYPE, place), static_cast<int>(change.TargetStatusType));
    out.Write(GetPrefsKey(PREFS_KEY_CHANGE_TYPE, place), static_cast<int>(change.StatusChangeType));
    out.Write(GetPrefsKey(PREFS_KEY_CHANGE_VALUE_MIN, place), change.ChangeValueMin);
    out.Write(GetPrefsKey(PREFS_KEY_CHANGE_VALUE_MAX, place), change.ChangeValueMax);
}

StatusChangeInfo ReadChange(const SaveReader& in, const std::string& place) {
    // Every number passes the same range check, the two enum values included, before Member turns
    // those into enum members.
    const auto number = [&](const char* key) {
        return in.InRange(in.Required(GetPrefsKey(key, place), 0), -LARGEST_RESTORED_VALUE, LARGEST_RESTORED_VALUE,
                          key);
    };
    return {.TargetStatusType = in.Member(number(PREFS_KEY_CHANGE_STATUS_TYPE), StatusType::Aspd, "status type"),
            .StatusChangeType = in.Member(number(PREFS_KEY_CHANGE_TYPE), StatusChangeType::Percent, "change type"),
            .ChangeValueMin = number(PREFS_KEY_CHANGE_VALUE_MIN),
            .ChangeValueMax = number(PREFS_KEY_CHANGE_VALUE_MAX)};
}

// All three counters start at 0: the second change of the third buff in slot 1 is stored under
// "1_2_1".
std::string PlaceOfChange(int slot, int buff, int change) {
    return fmt::format("{}_{}_{}", slot, buff, change);
}

}  // namespace

StatusChangeInfo StatusChangeInfo::Fixed(StatusType type, int amount) {
    // A change worked out from a status that a damaged save inflated must still read back.
    amount = std::clamp(amount, -LARGEST_RESTORED_VALUE, LARGEST_RESTORED_VALUE);
    return {.TargetStatusType = type, .ChangeValueMin = amount, .ChangeValueMax = amount};
}

StatusChangeInfo StatusChangeInfo::Parse(const TableRow& record) {
    return {.TargetStatusType = record.EnumAnyCase<StatusType>(CO::CSV_INDEX_BUFF_INFO_TARGET_STATUS_TYPE),
            .StatusChangeType = record.EnumAnyCase<zorvi::StatusChangeType>(CO::CSV_INDEX_BUFF_INFO_STATUS_CHAGE_TYPE),
            .ChangeValueMin = record.Int(CO::CSV_INDEX_BUFF_INFO_CHANGE_VALUE_MIN),
            .ChangeValueMax = record.Int(CO::CSV_INDEX_BUFF_INFO_CHANGE_VALUE_MAX)};
}

void StatusChangeInfo::ReflectBuff(StatusManager& target, Random& random) {
    // The maximum is passed plus one so that it can be drawn as well: a change of 3 to 5 calls
    // Range(3, 6). When the minimum is not below the maximum, the minimum is used and nothing is
    // drawn.
    appliedAmount = ChangeValueMin < ChangeValueMax ? random.Range(ChangeValueMin, ChangeValueMax + 1) : ChangeValueMin;
    target.Change(TargetStatusType, appliedAmount);
}

// Relies on ReflectBuff having run on this object or on the one it was copied from. Before that
// the amount is 0 and the call changes nothing.
void StatusChangeInfo::RemoveBuff(StatusManager& target) const {
    target.Change(TargetStatusType, -appliedAmount);
}

BuffInfo::BuffInfo(std::vector<StatusChangeInfo> changes, zorvi::BuffTimeType timeType, int seconds,
                   std::string sourceID)
    : Items(std::move(changes)),
      BuffTimeType(timeType),
      ActiveSec(seconds),
      RemainingActiveSec(seconds),
      SourceID(std::move(sourceID)) {}

BuffInfo BuffInfo::Parse(const TableRow& row, int firstCell, std::string sourceID) {
    // An empty cell still yields a buff with its source id, but IsRegistBuff is false for it and
    // Merge lets it take over another buff's timing.
    if (row.IsNone(firstCell)) return {{}, BuffTimeType::OneTime, 0, std::move(sourceID)};

    // Two levels of splitting: the cell falls into changes at the buff separator, and each change
    // into its four fields at the commas.
    const TableRow records = row.List(firstCell, CO::CSV_BUFF_STATUS_INFO_SEPARATOR);
    std::vector<StatusChangeInfo> changes;
    for (int index = 0; index < records.Count(); ++index)
        changes.push_back(StatusChangeInfo::Parse(records.List(index, ',')));
    return {std::move(changes), row.EnumAnyCase<zorvi::BuffTimeType>(firstCell + 1), row.Int(firstCell + 2),
            std::move(sourceID)};
}

void BuffInfo::Merge(const BuffInfo& other) {
    // Has to be tested before the insert below, after which the list may no longer be empty. An
    // empty buff merged with one of 30 seconds lasts 30 seconds, while a buff that has changes
    // keeps its own time. The source id stays in both cases.
    if (Items.empty()) {
        BuffTimeType = other.BuffTimeType;
        ActiveSec = other.ActiveSec;
        RemainingActiveSec = other.RemainingActiveSec;
    }
    Items.insert(Items.end(), other.Items.begin(), other.Items.end());
}

std::string BuffInfo::Description() const {
    std::string text;
    for (const StatusChangeInfo& change : Items)
        text += fmt::format("[{}+{}] ", EnumName(change.TargetStatusType), change.ChangeValueMin);
    return text;
}

void BuffInfo::Write(SaveWriter& out, int slot, int index) const {
    // The count goes out with the changes because Read needs it to know how many places to look
    // up.
    out.Write(GetPrefsKey(PREFS_KEY_CHANGE_COUNT, slot, index), static_cast<int>(Items.size()));
    for (int change = 0; change < std::ssize(Items); ++change)
        WriteChange(out, Items[change], PlaceOfChange(slot, index, change));
    out.Write(GetPrefsKey(PREFS_KEY_TIME_TYPE, slot, index), static_cast<int>(BuffTimeType));
    out.Write(GetPrefsKey(PREFS_KEY_ACTIVE_SEC, slot, index), ActiveSec);
    out.Write(GetPrefsKey(PREFS_KEY_REMAINING_ACTIVE_SEC, slot, index), RemainingActiveSec);
    out.Write(GetPrefsKey(PREFS_KEY_SOURCE_ID, slot, index), SourceID);
}

BuffInfo BuffInfo::Read(const SaveReader& in, int slot, int index) {
    const auto key = [&](const char* base) { return GetPrefsKey(base, slot, index); };
    BuffInfo buff;
    // Checked before the loop, so a damaged count cannot make it run on for long.
    const int count = in.InRange(in.Required(key(PREFS_KEY_CHANGE_COUNT), 0), 0, MOST_STORED_CHANGES, "change count");
    for (int change = 0; change < count; ++change)
        buff.Items.push_back(ReadChange(in, PlaceOfChange(slot, index, change)));
    buff.BuffTimeType = in.Member(in.Required(key(PREFS_KEY_TIME_TYPE), 0), BuffTimeType::Infinity, "buff time type");
    buff.ActiveSec = in.NotNegative(in.Required(key(PREFS_KEY_ACTIVE_SEC), 0), "buff duration");
    const float remaining = in.Required<float>(key(PREFS_KEY_REMAINING_ACTIVE_SEC), buff.ActiveSec);
    // Negative values are valid: time is subtracted after expired buffs are removed, so a buff can
    // be saved slightly below zero.
    buff.RemainingActiveSec =
        in.InRange<float>(remaining, -LARGEST_RESTORED_VALUE, LARGEST_RESTORED_VALUE, "buff time");
    buff.SourceID = in.Required<std::string>(key(PREFS_KEY_SOURCE_ID), "");
    return buff;
}

}  // namespace zorvi
