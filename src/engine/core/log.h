#pragma once

#include <string_view>

namespace engine {

/// A line for developers, on standard error. Dropped while the log is switched off.
void LogInfo(std::string_view line);

/// Always written.
void LogError(std::string_view line);

void SetLogEnabled(bool enabled);

}  // namespace engine
