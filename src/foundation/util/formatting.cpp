/*
 * Builds the strings in which numbers and time spans are shown.
 */
#include "foundation/util/formatting.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/constants/conventions.h"

namespace zorvi::ZorviUtil {

std::string WithCommma(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so the positions still to come do not shift. For -123456 a comma goes
    // in at 4, giving "-123,456"; the next position, 1, is the first digit and ends the loop.
    for (int group = static_cast<int>(text.size()) - 3; group > firstDigit; group -= 3) text.insert(group, 1, ',');
    return text;
}

std::string MultiplyMarkWithCommma(std::int64_t value) {
    return "x " + WithCommma(value);
}

std::string WithLeftSpace(int value, int digit) {
    const std::string text = std::to_string(value);
    // 7 with `digit` 3 gets four spaces, and 1234 gets none. A minus sign counts as a character.
    return std::string(2 * std::max(digit - static_cast<int>(text.size()), 0), ' ') + text;
}

std::string ConvertStatusAdditionValueString(int value) {
    // Widened first because the absolute value of the smallest int does not fit in an int. Zero
    // gets the mark for an increase.
    return (value < 0 ? CO::PARAMETER_MARK_DEC : CO::PARAMETER_MARK_INC) +
           std::to_string(std::abs(std::int64_t{value}));
}

std::string ConvertTimeSpanToHHMMSS(TimeSpan span) {
    // The remainder takes off whole days: 26 hours show as "02:00:00".
    const std::chrono::hh_mm_ss clock(span % std::chrono::days(1));
    return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::string ConvertTimeSpanToDaysAndHHMMSS(const TextManager& texts, TimeSpan span) {
    // Dividing two durations gives a whole number, 1 for 26 hours; the other 2 hours appear in the
    // clock part.
    return fmt::format("{}{} {}", span / std::chrono::days(1), texts.Get(KEY::CAPTION_QUEST_WEEKLY_REMAINING_DAYS),
                       ConvertTimeSpanToHHMMSS(span));
}

int GetLineCount(std::string_view text) {
    return std::max(static_cast<int>(std::ranges::count(text, '\n')), 1);
}

}  // namespace zorvi::ZorviUtil
