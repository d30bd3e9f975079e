#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What becomes of a malformed sequence: one cut short, an overlong form, a surrogate or a code past U+10FFFF.
/// Each longest part of one that could have begun a well-formed sequence counts once, and a stray byte alone.
enum class Malformed { Replaced, Dropped };

/// The code points of `text`; a malformed sequence reads as U+FFFD, or as nothing.
std::u32string DecodeUtf8(std::string_view text, Malformed malformed = Malformed::Replaced);
/// A surrogate, or a code past U+10FFFF, is written as U+FFFD: what this gives is always well-formed.
std::string EncodeUtf8(std::u32string_view text);
/// Whether `text` holds no malformed sequence.
bool IsUtf8(std::string_view text);

}  // namespace engine
