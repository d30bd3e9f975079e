/*
 * Reads numbers, vectors, angles and colours from text. Pieces does the splitting behind Words and
 * Split, ParseNumber reads one number that must fill its text, and ParseVector joins the two axis
 * by axis. A false answer may leave `value` already changed, so it is only meaningful after true.
 */
#include "engine/resources/parse.h"

#include <charconv>

namespace engine {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";

// The pieces are views into `text`, which must outlive them. Blank ones are dropped, so "a,,b"
// split at commas gives two.
std::vector<std::string_view> Pieces(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find_first_of(separators));
        // The last piece has no separator behind it to remove, hence the smaller of the two
        // lengths.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        const size_t first = piece.find_first_not_of(BLANKS);
        if (first != piece.npos) pieces.push_back(piece.substr(first, piece.find_last_not_of(BLANKS) + 1 - first));
    }
    return pieces;
}

template <class Number, class... Base>
bool ParseNumber(std::string_view text, Number& value, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // from_chars stops at the first character it cannot use, so comparing `end` is what refuses
    // "12px".
    return error == std::errc() && end == text.data() + text.size();
}

template <class Vector>
bool ParseVector(std::string_view text, Vector& value) {
    const auto words = Words(text);
    if (words.size() != 1 && std::ssize(words) != Vector::length()) return false;
    // With a single word the remainder is 0 for each axis, so "2" fills them all.
    for (int axis = 0; axis < Vector::length(); ++axis)
        if (!Parse(words[axis % words.size()], value[axis])) return false;
    return true;
}

}  // namespace

std::vector<std::string_view> Words(std::string_view text) {
    return Pieces(text, " \t\r\n,");
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    return Pieces(text, {&separator, 1});
}

bool Parse(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool Parse(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool Parse(std::string_view text, int& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, unsigned& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, float& value) {
    return ParseNumber(text, value) && std::isfinite(value);
}

bool Parse(std::string_view text, Vec2& value) {
    return ParseVector(text, value);
}

bool Parse(std::string_view text, Vec3& value) {
    return ParseVector(text, value);
}

bool Parse(std::string_view text, Vec4& value) {
    return ParseVector(text, value);
}

bool Parse(std::string_view text, Quat& value) {
    Vec3 angles;
    // The words are counted because a Vec3 would also accept a single number.
    if (Words(text).size() != 3 || !Parse(text, angles)) return false;
    value = Euler(angles);
    return true;
}

bool Parse(std::string_view text, Color& value) {
    uint32_t bits = 0;
    if (!text.starts_with('#') || !ParseNumber(text.substr(1), bits, 16)) return false;
    switch (text.size() - 1) {
        // Spreads the three digits over three bytes, then doubles each: "#F80" becomes 0x0F0800
        // and, times 0x11, 0xFF8800.
        case 3: value = Color::FromRgb(((bits & 0xF00) << 8 | (bits & 0xF0) << 4 | (bits & 0xF)) * 0x11); return true;
        case 6: value = Color::FromRgb(bits); return true;
        case 8: value = Color::FromRgb(bits >> 8, static_cast<float>(bits & 0xFF) / 255.0f); return true;
        default: return false;
    }
}

}  // namespace engine
