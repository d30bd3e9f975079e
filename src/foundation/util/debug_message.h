#pragma once

#include <string_view>

namespace zorvi {

#ifdef ZORVI_RELEASE
inline constexpr bool IS_DEVELOPMENT_BUILD = false;
#else
inline constexpr bool IS_DEVELOPMENT_BUILD = true;
#endif

enum class DebugMessageType { Normal, Error };

namespace ZorviUtil {

/// A line for developers; release builds write nothing. Never pass a password, a key or a backup record.
void DebugMessage(std::string_view msg, DebugMessageType type = DebugMessageType::Normal);

}  // namespace ZorviUtil
}  // namespace zorvi
