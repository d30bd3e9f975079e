#include "engine/widgets/text/utf8.h"

#include <optional>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// The bytes that follow a lead. The bounds of the first one rule out overlong forms, surrogates and codes past
/// U+10FFFF; the others run from 0x80 to 0xBF.
struct Lead {
    int trailing;
    unsigned char low = 0x80, high = 0xBF;
};

std::optional<Lead> LeadOf(unsigned char byte) {
    if (byte < 0xC2) return std::nullopt;  // A trailing byte, or the lead of an overlong pair.
    if (byte < 0xE0) return Lead{1};
    if (byte == 0xE0) return Lead{2, 0xA0};
    if (byte == 0xED) return Lead{2, 0x80, 0x9F};
    if (byte < 0xF0) return Lead{2};
    if (byte == 0xF0) return Lead{3, 0x90};
    if (byte < 0xF4) return Lead{3};
    if (byte == 0xF4) return Lead{3, 0x80, 0x8F};
    return std::nullopt;
}

/// Takes the code point at the front of `text`. Of a malformed sequence, it takes what counts as one and gives
/// nullopt.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    const std::optional<Lead> form = LeadOf(lead);
    if (!form) return std::nullopt;

    char32_t code = lead & (0x3Fu >> form->trailing);
    for (int i = 0; i < form->trailing; ++i) {
        if (text.empty()) return std::nullopt;
        const auto byte = static_cast<unsigned char>(text.front());
        if (byte < (i == 0 ? form->low : 0x80) || byte > (i == 0 ? form->high : 0xBF)) return std::nullopt;
        code = code << 6 | (byte & 0x3Fu);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text, Malformed malformed) {
    std::u32string codes;
    while (!text.empty()) {
        if (const std::optional<char32_t> code = TakeCodePoint(text))
            codes += *code;
        else if (malformed == Malformed::Replaced)
            codes += REPLACEMENT;
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr char32_t LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (char32_t code : text) {
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = REPLACEMENT;
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(LEADS[trailing] | code >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return bytes;
}

bool IsUtf8(std::string_view text) {
    while (!text.empty())
        if (!TakeCodePoint(text)) return false;
    return true;
}

}  // namespace engine
