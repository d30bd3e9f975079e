#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Whose customs decide where a line may end: which characters may not begin or end one, and whether words or single
/// characters are what a line is made of.
enum class Writing { English, Japanese, Korean, Chinese };

/// Text between these marks breaks across lines only where it cannot fit on one, so that a name put into a message
/// stays whole. They are noncharacters, which no text brings along, and are not drawn.
inline constexpr char32_t KEEP_BEGIN = U'\uFDD0', KEEP_END = U'\uFDD1';

/// UTF-8 `text` between the keeping marks.
std::string KeepTogether(std::string_view text);

/// For each of `codes`, whether a line may end after it by the customs of `writing`.
std::vector<bool> FindLineBreaks(std::u32string_view codes, Writing writing);

/// A full stop, comma, question or exclamation mark, or closing bracket, of any script.
bool IsStop(char32_t code);

}  // namespace engine
