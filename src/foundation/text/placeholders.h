#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zorvi {

/// A mark in a text, such as CO::MSG_REPLACE_KEY_NUMBER, and what to show in its place.
struct Placeholder {
    Placeholder(std::string_view mark, std::string_view text) : mark(mark), text(text) {}
    Placeholder(std::string_view mark, std::integral auto number) : mark(mark), text(std::to_string(number)) {}

    std::string_view mark;
    std::string text;
};

namespace ZorviUtil {

/// Replaces every mark in one pass, so a mark inside a replacement (a hero named "#NUMBER#") stays as it is.
std::string Replace(std::string_view text, std::initializer_list<Placeholder> placeholders);
/// The same for a text to be shown: what goes in is kept on one line wherever it fits on one, so that a name reads
/// whole.
std::string Compose(std::string_view text, std::initializer_list<Placeholder> placeholders);

/// Turns every "#BR#" into a line break.
std::string ConvertBreakMarkToBR(std::string_view text);

}  // namespace ZorviUtil
}  // namespace zorvi
