#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/device.h"

namespace zorvi {

/// A length of time in ticks of 100 ns. Whole std::chrono durations convert to it by themselves.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

enum class DateTimeKind { Unspecified, Utc, Local };

/// What a calendar and a 24-hour clock show.
struct CalendarTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

/// A date and time in the years 1 to 9999. The default is the earliest: 1 January of year 1, at midnight.
/// Comparisons and differences ignore the kind.
struct DateTime {
    TimeSpan ticks{};  ///< Since the earliest date.
    DateTimeKind kind = DateTimeKind::Unspecified;

    /// Throws std::invalid_argument for a date that does not exist.
    static DateTime From(const CalendarTime& time, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime UtcNow(const engine::Device& device);
    static DateTime LocalNow(const engine::Device& device);
    /// Reads "2024-03-05 14:07:09", "2024/03/05", "2024-03-05T14:07:09Z" and "3/5/2024 2:07:09 p. m.".
    static std::optional<DateTime> TryParse(std::string_view text);

    CalendarTime Calendar() const;
    std::chrono::weekday DayOfWeek() const;
    /// The same day at midnight.
    DateTime Date() const;
    /// Writes the date by a pattern of yyyy, yy, MM, M, dd, d, HH, hh, h, mm, ss, fff and tt ("a. m." or "p. m.");
    /// other characters stand for themselves.
    std::string ToString(std::string_view pattern) const;

    /// The stored form: ticks in the low 62 bits, the kind above. A local date is stored as UTC.
    std::int64_t ToBinary(TimeSpan utcOffset) const;
    static std::optional<DateTime> FromBinary(std::int64_t binary, TimeSpan utcOffset);

    friend DateTime operator+(DateTime date, TimeSpan span) { return {date.ticks + span, date.kind}; }
    friend DateTime operator-(DateTime date, TimeSpan span) { return {date.ticks - span, date.kind}; }
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.ticks - b.ticks; }
    friend bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
};

}  // namespace zorvi
