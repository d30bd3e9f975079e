/*
 * Turns UTF-8 into letters with a tint, an advance and a permitted break, then cuts them into
 * lines. The constructor does all that is independent of the width, and Break() only reads, so one
 * paragraph can be broken at several widths. Widths are in ems, like the advances. Lines are
 * half-open ranges of letter indices, each starting where the one before ends; colour tags and
 * keeping marks are taken out first and have no index.
 */
#include "engine/widgets/text/paragraph.h"

#include <algorithm>
#include <charconv>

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
        // Goes back to no tint, not to that of an earlier tag: tags do not nest.
        color.reset();
        return true;
    }
    // The first ">" must come right after six characters, and below all six must be hex digits;
    // otherwise the tag stays in the text as letters. FF8000 gives 255, 128 and 0, each divided by
    // 255.
    if (!text.starts_with(OPEN) || text.find(U'>') != OPEN.size() + DIGITS) return false;
    const std::string hex = EncodeUtf8(text.substr(OPEN.size(), DIGITS));
    unsigned rgb = 0;
    if (std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16).ptr != hex.data() + hex.size()) return false;
    text.remove_prefix(OPEN.size() + DIGITS + 1);
    color = glm::vec3(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF) / 255.0f;
    return true;
}

/// Numbers the texts kept together from 1, in order; one inside another is part of the outer one.
struct KeptTexts {
    /// Whether `code` is a keeping mark, which is then counted.
    bool Take(char32_t code) {
        // Only a mark at depth 0 starts a new number. An end mark too many is swallowed and leaves
        // the depth at 0.
        if (code == KEEP_BEGIN)
            count += depth++ == 0;
        else if (code == KEEP_END)
            depth = std::max(depth - 1, 0);
        else
            return false;
        return true;
    }
    /// That of the letter read next; 0 for none.
    int Current() const { return depth > 0 ? count : 0; }

    int count = 0, depth = 0;
};

}  // namespace

Paragraph::Paragraph(Fonts& fonts, FontStyle font, std::string_view text, bool rich, Writing writing) {
    const std::u32string codes = DecodeUtf8(text);
    Tint color;
    KeptTexts keptTexts;
    std::vector<int> kept;
    for (std::u32string_view rest = codes; !rest.empty();) {
        if (rich && TakeColorTag(rest, color)) continue;
        const char32_t code = rest.front() == U'\t' ? U' ' : rest.front();
        rest.remove_prefix(1);
        if (keptTexts.Take(code)) continue;
        // A line feed stays as a letter without width, since TakeLine() ends a line at it. `kept`
        // grows in step, one number for each letter.
        letters.push_back({code, color, code < U' ' ? 0 : fonts.Advance(font, code)});
        kept.push_back(keptTexts.Current());
    }
    MarkBreaks(writing, kept);
}

void Paragraph::MarkBreaks(Writing writing, const std::vector<int>& kept) {
    // Built from the letters and not from the source text, so that the indices agree and no tag
    // parts two neighbours.
    std::u32string codes;
    for (const Letter& letter : letters) codes += letter.code;
    const std::vector<bool> mayBreakAfter = FindLineBreaks(codes, writing);
    for (size_t i = 0; i + 1 < letters.size(); ++i) {
        if (!mayBreakAfter[i]) continue;
        // Both sides must bear the same number: between two kept texts side by side, 1 and 2, the
        // break is an ordinary one.
        const bool insideKept = kept[i] != 0 && kept[i] == kept[i + 1];
        letters[i].breakAfter = insideKept ? BreakAfter::InsideKept : BreakAfter::Allowed;
    }
}

std::vector<Paragraph::Line> Paragraph::Break(float width) const {
    // An empty text still gives one empty line, so back() is valid.
    std::vector<Line> lines{TakeLine(0, width)};
    while (lines.back().end < letters.size()) lines.push_back(TakeLine(lines.back().end, width));
    for (size_t i = 1; i < lines.size(); ++i)
        if (EndsParagraph(lines[i]) && !EndsParagraph(lines[i - 1])) AvoidWidow(lines[i - 1], lines[i], width);
    return lines;
}

// Takes letters until an inked one passes the width, then goes back to the last ordinary break,
// else to one inside a kept text, else cuts before that letter. With letters of 1 em and a width
// of 5, "ab cdefg" overflows at "e" and ends after the space, with a width of 2. Blanks may hang
// over the edge, as they never add to the width by themselves.
Paragraph::Line Paragraph::TakeLine(size_t begin, float width) const {
    Line line{begin, begin, 0};
    std::optional<Line> atLastBreak, insideKept;
    for (float pen = 0; line.end < letters.size();) {
        const Letter& letter = letters[line.end];
        pen += letter.advance;
        if (!letter.IsBlank()) {
            // The first letter is taken even when it is wider than the line, or Break() would
            // never get on.
            if (pen > width && line.end > begin) {
                if (atLastBreak) return *atLastBreak;
                return insideKept.value_or(Line{begin, line.end, line.width, true});
            }
            line.width = pen;
        }
        ++line.end;
        if (letter.code == U'\n') break;
        if (letter.breakAfter == BreakAfter::Allowed) atLastBreak = line;
        if (letter.breakAfter == BreakAfter::InsideKept) insideKept = line;
    }
    return line;
}

Paragraph::Line Paragraph::Measure(size_t begin, size_t end) const {
    Line line{begin, end, 0};
    float pen = 0;
    for (size_t i = begin; i < end; ++i) {
        pen += letters[i].advance;
        if (!letters[i].IsBlank()) line.width = pen;
    }
    return line;
}

bool Paragraph::EndsParagraph(const Line& line) const {
    // The first test also covers an empty text, which has no letter before the end to look at.
    return line.end == letters.size() || letters[line.end - 1].code == U'\n';
}

/// One letter followed only by stops, as "い。" or "置。".
bool Paragraph::IsWidow(const Line& line) const {
    // "A." counts; "AB.", ".A" and a lone "A" do not.
    int others = 0, stops = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
        if (letters[i].IsBlank()) continue;
        if (IsStop(letters[i].code))
            ++stops;
        else if (stops > 0 || ++others > 1)
            return false;
    }
    return others == 1 && stops > 0;
}

/// Moves the last piece of `above` that may start a line down to a widowed `last`, when `last` still fits then.
void Paragraph::AvoidWidow(Line& above, Line& last, float width) const {
    if (above.splitsWord || !IsWidow(last)) return;
    // Starts one letter before the end so that something moves, and stops short of `begin` so that
    // something stays. With ten letters of 1 em above, two below and a width of 10, a break before
    // the tenth leaves nine and three. The first usable cut decides: an earlier one would only
    // make the last line wider.
    for (size_t cut = above.end - 1; cut > above.begin; --cut) {
        if (letters[cut - 1].breakAfter != BreakAfter::Allowed || letters[cut].IsBlank()) continue;
        const Line pulled = Measure(cut, last.end);
        if (pulled.width > width) return;
        above = Measure(above.begin, cut);
        last = pulled;
        return;
    }
}

}  // namespace engine
