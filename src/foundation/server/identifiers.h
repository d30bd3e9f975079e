#pragma once

#include <string>
#include <string_view>

#include "foundation/util/date_time.h"

namespace zorvi {

/// 15 digits, shuffled together from the local time.
std::string MakeUserID(DateTime localNow);
/// Whether `text` has the form of what MakeUserID makes.
bool IsUserID(std::string_view text);

// Together these two open a player's backup, so they come from the secure random source and not the game's.

/// 10 digits.
std::string MakeRestoreID();
/// 5 digits.
std::string MakeRestorePassword();

}  // namespace zorvi
