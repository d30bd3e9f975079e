/*
 * Turns stored text into numbers, flags and vectors, and floats and vectors back into text. The
 * TryParse family does the reading on top of Trim and Split and answers bad input with an empty
 * optional; Parse turns that into an exception, which the StringTo functions pass on. Nothing here
 * keeps state.
 */
#include "foundation/util/value_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace zorvi::ZorviUtil {

std::vector<std::string_view> Split(std::string_view text, std::string_view separators, EmptyPieces empty) {
    std::vector<std::string_view> pieces;
    // Running up to and including the size lets Keep see the empty piece after a last separator:
    // "a," gives "a" and "". Empty text gives one empty piece with Keep and none with Drop.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start || empty == EmptyPieces::Keep) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    // For blank text the search returns npos, and the clamp keeps remove_prefix within bounds. On
    // the next line npos + 1 wraps to 0, which gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    // Changes ASCII letters only, whatever the locale, so the bytes of other UTF-8 characters stay
    // intact.
    for (char& letter : upper)
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    return upper;
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is removed first. "+-5" keeps its plus and
    // is therefore refused, instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12a" fails, as does a number out of range. The finite
    // check refuses "inf" and "nan", which from_chars accepts for floats.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <>
std::optional<bool> TryParse(std::string_view text) {
    const std::string word = ToUpper(Trim(text));
    if (word != "TRUE" && word != "FALSE") return std::nullopt;
    return word == "TRUE";
}

template <>
std::optional<glm::vec3> TryParse(std::string_view text) {
    // Empty pieces are dropped before the count, so "1,,2" has two parts and is refused. Parts
    // after the third are not read.
    const auto parts = Split(text, ",");
    if (parts.size() < 3) return std::nullopt;
    const auto x = TryParse<float>(parts[0]), y = TryParse<float>(parts[1]), z = TryParse<float>(parts[2]);
    if (!x || !y || !z) return std::nullopt;
    return glm::vec3(*x, *y, *z);
}

template <class Value>
Value Parse(std::string_view text) {
    if (const auto value = TryParse<Value>(text)) return *value;
    throw std::invalid_argument("A value is not in the expected format");
}

// The template bodies are visible only in this file, so other files can link only to the types
// listed here. A new number type needs its own line.
template std::optional<int> TryParse(std::string_view);
template std::optional<std::uint32_t> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template int Parse(std::string_view);
template std::uint32_t Parse(std::string_view);
template std::int64_t Parse(std::string_view);
template float Parse(std::string_view);
template bool Parse(std::string_view);
template glm::vec3 Parse(std::string_view);

int StringToInt(std::string_view text) {
    return Parse<int>(text);
}
bool StringToBool(std::string_view text) {
    // Goes through the integer, so the words "True" and "False" throw here, unlike in Parse<bool>.
    return StringToInt(text) == 1;
}

std::string FloatToString(float value) {
    // 0.1f gives "0.1" and 1e10f gives "1E+10", both of which TryParse reads back. Seven digits do
    // not tell every float from its neighbours, so a round trip may change the last bits.
    return fmt::format("{:.7G}", value);
}

std::string Vector3ToString(glm::vec3 value) {
    return FloatToString(value.x) + ',' + FloatToString(value.y) + ',' + FloatToString(value.z);
}

}  // namespace zorvi::ZorviUtil
