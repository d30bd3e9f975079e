#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The code points of `text`; a malformed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
