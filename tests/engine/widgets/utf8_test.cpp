#include "engine/widgets/text/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, EachMalformedPartReadsAsOneReplacementOrAsNothing) {
    constexpr char32_t R = 0xFFFD;
    const struct {
        std::string_view bytes;
        std::u32string replaced, dropped;
    } cases[] = {
        {"a\xC3\xA9", U"a\u00E9", U"a\u00E9"},
        {"\xC2\x80\xE0\xA0\x80", U"\u0080\u0800", U"\u0080\u0800"},      // the least of each length
        {"\xED\x9F\xBF\xEE\x80\x80", U"\uD7FF\uE000", U"\uD7FF\uE000"},  // either side of the surrogates
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", U"\U00010000\U0010FFFF", U"\U00010000\U0010FFFF"},
        {"\xEF\xBF\xBD", {R}, {R}},                // a replacement that was sent
        {"\xED\xA0\x80", {R, R, R}, U""},          // U+D800: no byte past 0x9F follows 0xED
        {"\xED\xBF\xBFx", {R, R, R, U'x'}, U"x"},  // U+DFFF
        {"\xC0\xAF\xC1\xBF", {R, R, R, R}, U""},   // overlong pairs
        {"\xE0\x80\xBA", {R, R, R}, U""},          // an overlong ':'
        {"\xF0\x8F\xBF\xBF", {R, R, R, R}, U""},   // an overlong U+FFFF
        {"\xF4\x90\x80\x80", {R, R, R, R}, U""},   // U+110000
        {"\xF5\x80\x80\x80", {R, R, R, R}, U""},
        {"\xE5\x8B", {R}, U""},  // 勇 cut short
        {"\xE5\x8Bz", {R, U'z'}, U"z"},
        {"\xF0\x9F\x97\xE5\x8B\x87", {R, U'\u52C7'}, U"\u52C7"},  // a dagger cut short, then 勇
        {"x\x80y\xFF", {U'x', R, U'y', R}, U"xy"},                // a trailing byte alone, and one that is never UTF-8
    };
    for (const auto& [bytes, replaced, dropped] : cases) {
        EXPECT_EQ(DecodeUtf8(bytes), replaced) << testing::PrintToString(bytes);
        EXPECT_EQ(DecodeUtf8(bytes, Malformed::Dropped), dropped) << testing::PrintToString(bytes);
        EXPECT_EQ(IsUtf8(bytes), replaced == dropped) << testing::PrintToString(bytes);
    }
}

TEST(Utf8, WritesWhatCannotBeACharacterAsAReplacement) {
    EXPECT_EQ(EncodeUtf8(U"A\xD800\xDFFF\x110000\U0010FFFF"), "A\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xF4\x8F\xBF\xBF");
}

}  // namespace
}  // namespace engine
