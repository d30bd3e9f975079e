#include "engine/widgets/text/code_points.h"

#include <algorithm>

namespace engine {
namespace {

struct Range {
    char32_t first, last;
};

bool IsIn(char32_t code, std::initializer_list<Range> ranges) {
    return std::ranges::any_of(ranges, [code](Range range) { return code >= range.first && code <= range.last; });
}

}  // namespace

bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

bool IsLayoutControl(char32_t code) {
    return IsIn(code, {{0x061C, 0x061C}, {0x200E, 0x200F}, {0x2028, 0x202E}, {0x2066, 0x2069}, {0xFFF9, 0xFFFB}});
}

bool IsBlank(char32_t code) {
    return IsLayoutControl(code) ||
           IsIn(code, {
                          {0x0020, 0x0020},    // space
                          {0x00A0, 0x00A0},    // no-break space
                          {0x00AD, 0x00AD},    // soft hyphen
                          {0x034F, 0x034F},    // combining grapheme joiner
                          {0x115F, 0x1160},    // Hangul fillers
                          {0x1680, 0x1680},    // Ogham space
                          {0x17B4, 0x17B5},    // Khmer inherent vowels
                          {0x180B, 0x180F},    // Mongolian variation selectors and vowel separator
                          {0x2000, 0x200D},    // spaces of set widths, zero-width space, non-joiner and joiner
                          {0x202F, 0x202F},    // narrow no-break space
                          {0x205F, 0x2065},    // medium mathematical space, word joiner, invisible operators
                          {0x206A, 0x206F},    // deprecated shaping controls
                          {0x2800, 0x2800},    // blank Braille pattern
                          {0x3000, 0x3000},    // ideographic space
                          {0x3164, 0x3164},    // Hangul filler
                          {0xFE00, 0xFE0F},    // variation selectors
                          {0xFEFF, 0xFEFF},    // byte order mark
                          {0xFFA0, 0xFFA0},    // half-width Hangul filler
                          {0xFFF0, 0xFFF8},    // unassigned, ignored by default
                          {0x1BCA0, 0x1BCA3},  // shorthand format controls
                          {0x1D173, 0x1D17A},  // musical format controls
                          {0xE0000, 0xE0FFF},  // tags and variation selectors
                      });
}

}  // namespace engine
