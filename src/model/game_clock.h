#pragma once

#include <functional>
#include <optional>

#include "foundation/util/date_time.h"

namespace zorvi {

/// The calendar that quests follow: the server's time, run on by real seconds.
class GameClock {
public:
    /// `secondsSinceStart` gives unscaled seconds since the application started.
    explicit GameClock(std::function<double()> secondsSinceStart) : secondsSinceStart(std::move(secondsSinceStart)) {}

    void Set(DateTime startupDateTime) { appStartupDateTime = startupDateTime; }

    /// False until the server has answered or failed; Now() counts from the zero date meanwhile.
    bool IsSet() const { return appStartupDateTime.has_value(); }
    DateTime Now() const;

private:
    std::function<double()> secondsSinceStart;
    std::optional<DateTime> appStartupDateTime;
};

}  // namespace zorvi
