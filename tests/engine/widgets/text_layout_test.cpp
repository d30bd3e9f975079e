#include "engine/widgets/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/widgets/text/utf8.h"

namespace engine {
namespace {

/// The glyphs, with a bar wherever a new line starts.
std::string Lines(const TextLayout& layout) {
    std::u32string lines;
    for (size_t index = 0; index < layout.glyphs.size(); ++index) {
        if (index > 0 && layout.glyphs[index].pen.y != layout.glyphs[index - 1].pen.y) lines += U'|';
        lines += layout.glyphs[index].code;
    }
    return EncodeUtf8(lines);
}

TEST(TextLayout, BreaksLinesByTheRulesOfEachScript) {
    Fonts fonts;
    const struct {
        const char *text, *lines;
    } cases[] = {
        {"ab cd efghi", "abcd|efghi"},
        {"a\nb", "a|b"},
        {"WWWWWW", "WWWW|WW"},
        {"一二三四五六", "一二三四|五六"},
        {"あいうえ。お", "あいう|え。お"},
        {"一二三「四」", "一二三|「四」"},
        {"가나 다라마", "가나|다라마"},
        {"a\xE3\x81", "a\uFFFD"},
    };
    for (const auto [text, lines] : cases)
        EXPECT_EQ(Lines(LayOutText(fonts, text, {.size = 100, .minSize = 100}, {400, 1000})), lines);
}

TEST(TextLayout, ShrinksOnlyAsFarAsNeededAndNeverBelowItsLeastSize) {
    Fonts fonts;
    const TextStyle style{.size = 100, .minSize = 50};
    EXPECT_EQ(LayOutText(fonts, "一二三四", style, {400, 110}).fontSize, 100);

    const TextLayout shrunk = LayOutText(fonts, "一二三四五", style, {400, 110});
    EXPECT_NEAR(shrunk.fontSize, 78, 2);
    EXPECT_FALSE(shrunk.overflows);

    const TextLayout word = LayOutText(fonts, "Blacksmith", style, {400, 1000});
    EXPECT_EQ(word.lineCount, 1) << "a word shrinks before it splits";

    const TextLayout tooLong = LayOutText(fonts, "一二三四五六七八九", style, {400, 110});
    EXPECT_EQ(tooLong.fontSize, 50);
    EXPECT_TRUE(tooLong.overflows);
}

TEST(TextLayout, ColourTagsCountOnlyInRichText) {
    Fonts fonts;
    const char* text = "a<color=#FF0000>b</color>c";
    EXPECT_EQ(Lines(LayOutText(fonts, text, {}, {2000, 100})), text);

    const TextLayout rich = LayOutText(fonts, text, {.rich = true}, {2000, 100});
    ASSERT_EQ(Lines(rich), "abc");
    EXPECT_EQ(rich.glyphs[1].color, glm::vec3(1, 0, 0));
    EXPECT_FALSE(rich.glyphs[2].color);
}

// A character that the scripts write alike takes another form in each face.
TEST(Fonts, WhatIsOpenedAheadFollowsTheFace) {
    const auto pixels = [](Fonts& fonts) {
        return fonts.Rasterise(FontStyle::Regular, U'\u9AA8', 48, 0).bitmap.pixels;
    };
    Fonts japanese, chinese, switched;
    chinese.SetFace(FontFace::SimplifiedChinese);
    ASSERT_TRUE(pixels(chinese) != pixels(japanese));
    switched.OpenAhead();
    EXPECT_TRUE(pixels(switched) == pixels(japanese));
    switched.OpenAhead();
    switched.SetFace(FontFace::SimplifiedChinese);
    EXPECT_TRUE(pixels(switched) == pixels(chinese));
}

}  // namespace
}  // namespace engine
