#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/text/text_manager.h"
#include "foundation/util/date_time.h"

/// Numbers and times as the player reads them.
namespace zorvi::ZorviUtil {

/// "1,234,567"
std::string WithCommma(std::int64_t value);
/// "x 1,200"
std::string MultiplyMarkWithCommma(std::int64_t value);
/// Pads to `digit` characters with two spaces, about the width of a digit, for each one missing.
std::string WithLeftSpace(int value, int digit);
/// "  +  5" or "  -  5"
std::string ConvertStatusAdditionValueString(int value);
/// "02:03:04"; whole days are left out.
std::string ConvertTimeSpanToHHMMSS(TimeSpan span);
/// "1d 02:03:04"
std::string ConvertTimeSpanToDaysAndHHMMSS(const TextManager& texts, TimeSpan span);
/// The number of line breaks, but at least 1.
int GetLineCount(std::string_view text);

}  // namespace zorvi::ZorviUtil
