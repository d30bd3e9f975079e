/*
 * Converts between ticks counted from 1 January of year 1 and calendar fields, text and a 64-bit
 * stored form. Parsing puts the text in upper case, takes off the half of the day, reads the
 * numbers, moves the hour to a 24-hour clock and checks the result before From turns it into
 * ticks. Calendar is the way back, and ToString builds on it. ToBinary and FromBinary must be
 * given the matching UTC offset for a local date to come back unchanged.
 */
#include "foundation/util/date_time.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "foundation/text/placeholders.h"
#include "foundation/util/value_text.h"

namespace zorvi {
namespace {

using namespace std::chrono;

constexpr sys_days FIRST_DAY = year(1) / January / 1;
// The first tick of year 10000, and so an exclusive limit.
constexpr TimeSpan END_OF_TIME = sys_days(year(10000) / January / 1) - FIRST_DAY;
constexpr int KIND_SHIFT = 62;
// 2^62 ticks are more than 14,000 years, so any date up to year 9999 fits below the two bits of
// the kind.
constexpr TimeSpan TICKS_MODULUS{std::int64_t{1} << KIND_SHIFT};

bool Exists(const CalendarTime& time) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // The plain ranges are checked first because the chrono types store a month and a day in very
    // few bits, where a large number could turn into a valid one. The call to ok() then rejects
    // days that the month lacks, such as 29 February 2023.
    return within(time.year, 1, 9999) && within(time.month, 1, 12) && within(time.day, 1, 31) &&
           (year(time.year) / time.month / time.day).ok() && within(time.hour, 0, 23) && within(time.minute, 0, 59) &&
           within(time.second, 0, 59) && within(time.millisecond, 0, 999);
}

/// Takes "a. m.", "PM" or the like off the end of `text`, and gives the hours that it adds to a 12-hour clock.
std::optional<int> TakeHalfOfDay(std::string& text) {
    // Looks for capitals only, so the text must already be in upper case. If the rest is neither
    // AM nor PM, `text` stays whole, and ReadNumbers fails on the letters.
    const size_t start = text.find_first_of("AP");
    if (start == text.npos) return std::nullopt;
    const std::string letters = ZorviUtil::Replace(text.substr(start), {{".", ""}, {" ", ""}, {"\u00A0", ""}});
    if (letters != "AM" && letters != "PM") return std::nullopt;
    text.resize(start);
    return letters == "PM" ? 12 : 0;
}

/// The year comes first when it has four digits, and otherwise after the month and the day.
std::optional<CalendarTime> ReadNumbers(std::string_view text) {
    // T and Z are mere separators here: "2024-03-05T14:07:09Z" gives six numbers, and the Z does
    // not make the date UTC.
    const auto pieces = ZorviUtil::Split(text, "-/:. TZ");
    // Three pieces are a date alone, five add hour and minute, six the seconds and seven a
    // fraction. Four would be an hour without minutes.
    if (pieces.size() < 3 || pieces.size() == 4 || pieces.size() > 7) return std::nullopt;
    std::vector<int> numbers;
    for (const std::string_view piece : pieces) {
        const auto number = ZorviUtil::TryParse<int>(piece);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    numbers.resize(6);  // Fills in a missing time of day, and drops fractions of a second.
    // Moves the year to the front: 3, 5, 2024 becomes 2024, 3, 5.
    if (pieces[0].size() != 4) std::rotate(numbers.begin(), numbers.begin() + 2, numbers.begin() + 3);
    return CalendarTime{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
}

}  // namespace

DateTime DateTime::From(const CalendarTime& time, DateTimeKind kind) {
    if (!Exists(time)) throw std::invalid_argument("Invalid date");
    const days date = sys_days(year(time.year) / time.month / time.day) - FIRST_DAY;
    return {date + hours(time.hour) + minutes(time.minute) + seconds(time.second) + milliseconds(time.millisecond),
            kind};
}

DateTime DateTime::UtcNow(const engine::Device& device) {
    // The device's time counts from 1970; subtracting FIRST_DAY, which lies before that, moves the
    // origin to year 1. Anything finer than a tick is rounded down.
    return {floor<TimeSpan>(device.UtcNow()) - FIRST_DAY, DateTimeKind::Utc};
}

DateTime DateTime::LocalNow(const engine::Device& device) {
    return {UtcNow(device).ticks + device.UtcOffset(), DateTimeKind::Local};
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    std::string numbers = ZorviUtil::ToUpper(text);
    const std::optional<int> halfOfDay = TakeHalfOfDay(numbers);
    std::optional<CalendarTime> time = ReadNumbers(numbers);
    if (!time || (halfOfDay && time->hour > 12)) return std::nullopt;
    // The remainder turns 12 into 0 before the half is added: 12 a. m. gives 0, 12 p. m. gives 12
    // and 2 p. m. gives 14.
    if (halfOfDay) time->hour = time->hour % 12 + *halfOfDay;
    // Checked here so that bad input gives an empty result instead of the exception that From
    // would throw.
    return Exists(*time) ? std::optional(From(*time)) : std::nullopt;
}

CalendarTime DateTime::Calendar() const {
    const year_month_day date(FIRST_DAY + floor<days>(ticks));
    // What remains after taking off midnight is the time of day; ticks below a millisecond are
    // dropped.
    const hh_mm_ss clock(floor<milliseconds>(*this - Date()));
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(clock.hours().count()),
            .minute = static_cast<int>(clock.minutes().count()),
            .second = static_cast<int>(clock.seconds().count()),
            .millisecond = static_cast<int>(clock.subseconds().count())};
}

weekday DateTime::DayOfWeek() const {
    return FIRST_DAY + floor<days>(ticks);
}

DateTime DateTime::Date() const {
    return {floor<days>(ticks), kind};
}

std::string DateTime::ToString(std::string_view pattern) const {
    const CalendarTime time = Calendar();
    // Maps 0 to 12, 12 to 12 and 13 to 1.
    const int hour12 = (time.hour + 11) % 12 + 1;
    const auto padded = [](int value, int digits = 2) { return fmt::format("{:0{}}", value, digits); };
    // Longer marks stand before their own beginnings, since Replace takes the first that fits;
    // with "M" first, "MM" in March would give "33". Letters that are marks cannot be written
    // literally: the d in "day" becomes the day's number.
    return ZorviUtil::Replace(pattern, {{"yyyy", padded(time.year, 4)},
                                        {"yy", padded(time.year % 100)},
                                        {"MM", padded(time.month)},
                                        {"M", time.month},
                                        {"dd", padded(time.day)},
                                        {"d", time.day},
                                        {"HH", padded(time.hour)},
                                        {"hh", padded(hour12)},
                                        {"h", hour12},
                                        {"mm", padded(time.minute)},
                                        {"ss", padded(time.second)},
                                        {"fff", padded(time.millisecond, 3)},
                                        {"tt", time.hour < 12 ? "a. m." : "p. m."}});
}

// At an offset of 9 hours, 05:00 on the first day is 4 hours before tick 0 in UTC and is stored as
// 2^62 ticks minus 4 hours. Adding the modulus before taking the remainder keeps the number from
// being negative.
std::int64_t DateTime::ToBinary(TimeSpan utcOffset) const {
    // East of Greenwich, the earliest local dates lie before tick 0 and wrap around.
    const TimeSpan stored = kind == DateTimeKind::Local ? (ticks - utcOffset + TICKS_MODULUS) % TICKS_MODULUS : ticks;
    // Local has the value 2, which lands in the sign bit, so stored local dates are negative.
    return stored.count() | static_cast<std::int64_t>(kind) << KIND_SHIFT;
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary, TimeSpan utcOffset) {
    DateTime date{TimeSpan(binary & (TICKS_MODULUS.count() - 1)),
                  binary >> KIND_SHIFT ? DateTimeKind::Utc : DateTimeKind::Unspecified};
    // The remainder undoes the wrap of ToBinary: 2^62 ticks minus 4 hours, plus 9 hours, comes
    // back as 05:00 on the first day.
    if (binary < 0) date = {(date.ticks + utcOffset) % TICKS_MODULUS, DateTimeKind::Local};
    // 62 bits can hold more than the years 1 to 9999, and an offset west of Greenwich can lead
    // below tick 0; both give an empty result.
    return date.ticks >= TimeSpan::zero() && date.ticks < END_OF_TIME ? std::optional(date) : std::nullopt;
}

}  // namespace zorvi
