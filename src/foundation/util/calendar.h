#pragma once

#include "foundation/util/date_time.h"

namespace zorvi::ZorviUtil {

struct WeekRange {
    DateTime startDate;   ///< Monday, 00:00:00.000
    DateTime finishDate;  ///< Sunday, 23:59:59.999
};

WeekRange GetWeekRange(DateTime baseDateTime);
DateTime SetTimeToStartOfDay(DateTime date);
/// The same day at 23:59:59.999.
DateTime SetTimeToEndOfDay(DateTime date);
/// Both ends are included.
bool IsDateTimeInRange(DateTime dateTime, DateTime startDate, DateTime finishDate);

}  // namespace zorvi::ZorviUtil
