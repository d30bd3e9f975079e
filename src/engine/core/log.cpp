#include "engine/core/log.h"

#include <cstdio>

#include <fmt/format.h>

namespace engine {
namespace {

bool logEnabled = true;

}  // namespace

void LogInfo(std::string_view line) {
    if (logEnabled) fmt::print(stderr, "{}\n", line);
}

void LogError(std::string_view line) {
    fmt::print(stderr, "error: {}\n", line);
}

void SetLogEnabled(bool enabled) {
    logEnabled = enabled;
}

}  // namespace engine
