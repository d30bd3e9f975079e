#include "engine/widgets/text/paragraph.h"

#include <charconv>

#include <linebreak.h>

#include "engine/widgets/text/utf8.h"

namespace engine {
namespace {

using Tint = std::optional<glm::vec3>;

/// When `text` starts with a colour tag, takes it off and applies it to `color`.
bool TakeColorTag(std::u32string_view& text, Tint& color) {
    constexpr std::u32string_view OPEN = U"<color=#", CLOSE = U"</color>";
    constexpr size_t DIGITS = 6;
    if (text.starts_with(CLOSE)) {
        text.remove_prefix(CLOSE.size());
        color.reset();
        return true;
    }
    if (!text.starts_with(OPEN) || text.find(U'>') != OPEN.size() + DIGITS) return false;
    const std::string hex = EncodeUtf8(text.substr(OPEN.size(), DIGITS));
    unsigned rgb = 0;
    if (std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16).ptr != hex.data() + hex.size()) return false;
    text.remove_prefix(OPEN.size() + DIGITS + 1);
    color = glm::vec3(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF) / 255.0f;
    return true;
}

bool IsHangul(char32_t code) {
    return code >= 0xAC00 && code <= 0xD7A3;
}

}  // namespace

Paragraph::Paragraph(Fonts& fonts, FontStyle font, std::string_view text, bool rich) {
    const std::u32string codes = DecodeUtf8(text);
    Tint color;
    for (std::u32string_view rest = codes; !rest.empty();) {
        if (rich && TakeColorTag(rest, color)) continue;
        const char32_t code = rest.front() == U'\t' ? U' ' : rest.front();
        rest.remove_prefix(1);
        letters.push_back({code, color, code < U' ' ? 0 : fonts.Advance(font, code)});
    }
    MarkBreaks();
}

void Paragraph::MarkBreaks() {
    if (letters.empty()) return;
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
    std::vector<utf32_t> codes;
    for (const Letter& letter : letters) codes.push_back(letter.code);
    std::vector<char> breaks(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());

    for (size_t i = 0; i + 1 < letters.size(); ++i) {
        // Korean is written with spaces and reads best broken only there.
        const bool insideKoreanWord = IsHangul(codes[i + 1]) && !letters[i].IsBlank();
        letters[i].mayBreakAfter = breaks[i] <= LINEBREAK_ALLOWBREAK && !insideKoreanWord;
    }
}

std::vector<Paragraph::Line> Paragraph::Break(float width) const {
    std::vector<Line> lines{TakeLine(0, width)};
    while (lines.back().end < letters.size()) lines.push_back(TakeLine(lines.back().end, width));
    return lines;
}

Paragraph::Line Paragraph::TakeLine(size_t begin, float width) const {
    Line line{begin, begin, 0};
    std::optional<Line> atLastBreak;
    for (float pen = 0; line.end < letters.size();) {
        const Letter& letter = letters[line.end];
        pen += letter.advance;
        if (!letter.IsBlank()) {
            if (pen > width && line.end > begin) return atLastBreak.value_or(Line{begin, line.end, line.width, true});
            line.width = pen;
        }
        ++line.end;
        if (letter.code == U'\n') break;
        if (letter.mayBreakAfter) atLastBreak = line;
    }
    return line;
}

}  // namespace engine
