/*
 * Derives the bounds of days and weeks from a date; the results keep the kind of the date passed
 * in.
 */
#include "foundation/util/calendar.h"

namespace zorvi::ZorviUtil {

using std::chrono::days;

WeekRange GetWeekRange(DateTime baseDateTime) {
    // Subtracting weekdays gives 0 to 6 days, never a negative number: for a Sunday it is 6, so
    // Sunday closes the week.
    const DateTime monday = baseDateTime.Date() - (baseDateTime.DayOfWeek() - std::chrono::Monday);
    return {monday, SetTimeToEndOfDay(monday + days(6))};
}

DateTime SetTimeToStartOfDay(DateTime date) {
    return date.Date();
}

DateTime SetTimeToEndOfDay(DateTime date) {
    return date.Date() + days(1) - std::chrono::milliseconds(1);
}

bool IsDateTimeInRange(DateTime dateTime, DateTime startDate, DateTime finishDate) {
    return startDate <= dateTime && dateTime <= finishDate;
}

}  // namespace zorvi::ZorviUtil
