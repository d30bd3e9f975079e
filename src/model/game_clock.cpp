/*
 * Adds the elapsed seconds, rounded to whole TimeSpan units, to the startup time.
 */
#include "model/game_clock.h"

namespace zorvi {

DateTime GameClock::Now() const {
    const std::chrono::duration<double> elapsed(secondsSinceStart());
    return appStartupDateTime.value_or(DateTime()) + std::chrono::round<TimeSpan>(elapsed);
}

}  // namespace zorvi
