#include "engine/core/log.h"

#include <cstdio>

#include <fmt/format.h>

namespace engine {
namespace {

bool logEnabled = true;

// A log that cannot be written, as on a full disk, must not break off the code that reports the trouble.
void Write(std::string_view prefix, std::string_view line) {
    const std::string text = fmt::format("{}{}\n", prefix, line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void LogInfo(std::string_view line) {
    if (logEnabled) Write("", line);
}

void LogError(std::string_view line) {
    Write("error: ", line);
}

void SetLogEnabled(bool enabled) {
    logEnabled = enabled;
}

}  // namespace engine
