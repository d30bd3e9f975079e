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

// At 100 units an ideograph, a kana and a full-width stop are 100 wide, a Hangul syllable 92; in English a is 56.3,
// b 61.8, c 51, d 62, e 55.4, f 32.5, g 56.4, h 60.7, i and j 27.5, I 29.3, a space 22.4 and a full stop 27.8.
TEST(TextLayout, BreaksLinesByTheCustomsOfEachLanguage) {
    using enum Writing;
    Fonts fonts;
    const struct {
        Writing writing;
        float width;
        std::string text;
        const char* lines;
    } cases[] = {
        {English, 400, "ab cd efghi", "abcd|efghi"},
        {English, 400, "a\nb", "a|b"},
        {English, 400, "WWWWWW", "WWWW|WW"},
        {English, 400, "一二三四五六", "一二三四|五六"},
        {English, 400, "あいうえ。お", "あいう|え。お"},
        {English, 400, "一二三「四」", "一二三|「四」"},
        {English, 400, "가나 다라마", "가나|다라마"},
        {English, 400, "a\xE3\x81", "a\uFFFD"},
        // Neither a prolonged sound mark nor a small kana begins a line, nor a stop, a middle dot or a closing bracket.
        {Japanese, 500, "キャラクター", "キャラク|ター"},
        {Japanese, 400, "あいうえっと", "あいう|えっと"},
        {Japanese, 400, "アイウキャ", "アイウ|キャ"},
        {Japanese, 400, "あいうえ、お", "あいう|え、お"},
        {Japanese, 300, "アイウ・エ", "アイ|ウ・エ"},
        {Japanese, 400, "「あいう」です", "「あい|う」です"},
        // One letter and its stop do not stand alone at the end, unless the line above has no room to spare.
        {Japanese, 500, "水は火に強い。", "水は火に|強い。"},
        {Japanese, 200, "水は火に強い。", "水は|火に|強|い。"},
        {Japanese, 500, "水は火に強い。\nはい", "水は火に|強い。|はい"},
        {Chinese, 800, "被克制时伤害减半。", "被克制时伤害|减半。"},
        {Chinese, 400, "一二三四，五", "一二三|四，五"},
        {Chinese, 400, "一二三四？", "一二|三四？"},
        {Chinese, 400, "可在「角色」中設定。", "可在「角|色」中|設定。"},
        // Chinese takes curly quotation marks for brackets: “ stays with what follows it.
        {Chinese, 400, "一二三“四”", "一二三|“四”"},
        {Korean, 400, "가나다 라마바사", "가나다|라마바사"},
        {English, 300, "ab cd I.", "ab|cdI."},
        // Text kept together goes to the next line whole; only what is longer than a line breaks, at its own spaces.
        {English, 300, "ab " + KeepTogether("cd ef") + ".", "ab|cdef."},
        {English, 300, "ab " + KeepTogether("cd ef gh ij") + ".", "ab|cdef|ghij."},
        {Korean, 720, "선물: " + KeepTogether("나그네의 나이프") + ".", "선물:|나그네의나이프."},
        {Japanese, 800, "町から" + KeepTogether("旅人のナイフ") + "の贈り物です。",
         "町から|旅人のナイフの贈|り物です。"},
    };
    for (const auto& [writing, width, text, lines] : cases) {
        const TextStyle style{.size = 100, .minSize = 100, .writing = writing};
        EXPECT_EQ(Lines(LayOutText(fonts, text, style, {width, 1000})), lines) << text;
    }
}

TEST(TextLayout, MarksThatKeepTextTogetherAreNotLetters) {
    Fonts fonts;
    const TextLayout layout = LayOutText(fonts, "ab" + KeepTogether("cd") + "e", {}, {2000, 100});
    EXPECT_EQ(Lines(layout), "abcde");
    EXPECT_EQ(layout.carets.size(), 6u);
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
