#include "engine/widgets/text/line_breaks.h"

#include <linebreak.h>

#include "engine/widgets/text/utf8.h"

namespace engine {
namespace {

/// The Unicode rules' tailoring for each writing: the East Asian ones take symbols of ambiguous width for ideographs,
/// and Chinese and English read curly quotation marks as brackets.
const char* LanguageOf(Writing writing) {
    switch (writing) {
        case Writing::Japanese: return "ja";
        case Writing::Korean: return "ko";
        case Writing::Chinese: return "zh";
        case Writing::English: break;
    }
    return "en";
}

/// What the Unicode rules let begin a line when it is set loosely, as printed Japanese never does: the prolonged sound
/// mark, the small kana and the wave dash. Stops and closing brackets the rules keep off the start of a line already.
constexpr std::u32string_view NEVER_FIRST =
    U"ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯｰ～";

constexpr std::u32string_view STOPS = U"。．.、，,！!？?：:；;…‥）)］]｝}」』】〕〉》〙〗〟”’";

bool IsHangul(char32_t code) {
    return code >= 0xAC00 && code <= 0xD7A3;
}

bool IsSpace(char32_t code) {
    return code <= U' ' || code == U'\u3000';
}

}  // namespace

std::string KeepTogether(std::string_view text) {
    return EncodeUtf8({&KEEP_BEGIN, 1}).append(text).append(EncodeUtf8({&KEEP_END, 1}));
}

std::vector<bool> FindLineBreaks(std::u32string_view codes, Writing writing) {
    if (codes.empty()) return {};
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
    const std::vector<utf32_t> units(codes.begin(), codes.end());
    std::vector<char> breaks(units.size());
    set_linebreaks_utf32(units.data(), units.size(), LanguageOf(writing), breaks.data());

    std::vector<bool> mayBreakAfter(codes.size());
    for (size_t i = 0; i + 1 < codes.size(); ++i) {
        const char32_t next = codes[i + 1];
        // Korean is written with spaces and reads best broken only there.
        const bool insideKoreanWord = IsHangul(next) && !IsSpace(codes[i]);
        mayBreakAfter[i] =
            breaks[i] <= LINEBREAK_ALLOWBREAK && !insideKoreanWord && NEVER_FIRST.find(next) == NEVER_FIRST.npos;
    }
    return mayBreakAfter;
}

bool IsStop(char32_t code) {
    return STOPS.find(code) != STOPS.npos;
}

}  // namespace engine
