/*
 * Tests TextManager with small files given as strings, then with the language files that the world
 * loads. The first tests cover parsing and the filling of placeholders, and the later ones switch
 * one manager between languages through Init and compare its dictionaries.
 */
#include <regex>

#include <gtest/gtest.h>

#include "engine/widgets/text/line_breaks.h"
#include "foundation/text/text_manager.h"
#include "foundation/util/value_text.h"
#include "support/foundation_world.h"

namespace zorvi {
namespace {

// Whatever name is asked for, the loader returns `file`. It holds only the pointer, so the text
// must live as long as the loader, as a literal does.
TextManager Reading(const char* file) {
    TextManager texts([file](std::string_view) { return file; });
    texts.Init(Language::English);
    return texts;
}

std::set<std::string> MarksIn(const std::string& text) {
    // The closing # is optional, so a placeholder that lost it is still collected and shows up as
    // a difference. The set ignores order and repetition.
    static const std::regex MARK("#[A-Z_0-9]*#?");
    return {std::sregex_token_iterator(text.begin(), text.end(), MARK), {}};
}

TEST(TextManager, ReadsTheFileFormat) {
    // Comments, blank lines and lines with an empty key are skipped, and a lone \r ends a line
    // too. A written \n and #BR# both become line breaks, and a third column is dropped. EMPTY
    // stays as an entry with no text, which makes two.
    const TextManager texts = Reading("// note\tx\r\n\r\nCAPTION_YES\ta\\nb#BR#c\tignored\rEMPTY\t\n\tskipped\n");
    EXPECT_EQ(texts.Get(KEY::CAPTION_YES), "a\nb\nc");
    EXPECT_EQ(texts.Get("empty"), "");
    EXPECT_EQ(texts.All().size(), 2u);
    EXPECT_ANY_THROW(texts.Get(KEY::CAPTION_NO));
    EXPECT_ANY_THROW(Reading("A\t1\nA\t2"));
    EXPECT_ANY_THROW(Reading("A 1"));
}

TEST(TextManager, AMarkInsideAReplacementStaysAsItIs) {
    const std::string mark = KeepTogether("#NUMBER#"), three = KeepTogether("3");
    // All marks are replaced in one pass. The #NUMBER# that takes the place of #STRING# is
    // therefore not itself turned into 3.
    EXPECT_EQ(Reading("CAPTION_YES\t#STRING##NUMBER#/#NUMBER#")
                  .Format(KEY::CAPTION_YES, {{"#STRING#", "#NUMBER#"}, {"#NUMBER#", 3}}),
              mark + three + "/" + three);
}

TEST(TextManager, FollowsTheDevicesLocale) {
    support::FoundationWorld world;
    auto& texts = world.Get<TextManager>();
    const MultiLanguageString record{"English", "日本語", "简体中文", "繁體中文", "한국어"};
    const struct {
        const char *locale, *name;
    } cases[] = {{"ja_JP.UTF-8", "日本語"}, {"ko", "한국어"},           {"zh", "简体中文"},
                 {"zh_CN", "简体中文"},     {"zh-Hans-HK", "简体中文"}, {"zh_TW.UTF-8", "繁體中文"},
                 {"zh_HK", "繁體中文"},     {"kok_IN", "English"},      {"C", "English"}};
    for (const auto [locale, name] : cases) {
        world.device.language = LanguageOfLocale(locale);
        texts.Init(TextManager::GetSystemLanguage(world.device));
        EXPECT_EQ(texts.Get(KEY::Key), name) << locale;
        EXPECT_EQ(texts.Get(record), name) << locale;
    }
}

TEST(LanguageFiles, AllHoldEveryKeyWithTheSamePlaceholders) {
    support::FoundationWorld world;
    auto& texts = world.Get<TextManager>();
    // Copied, because each Init below replaces what the manager holds.
    const TextManager::Dictionary english = texts.All();
    for (const std::string_view key : TextManager::KeyNames())
        EXPECT_TRUE(english.contains(ZorviUtil::ToUpper(key))) << key;

    for (const Language language : EnumValues<Language>()) {
        SCOPED_TRACE(EnumName(language));
        texts.Init(language);
        // Equal sizes, together with a lookup of each English key, mean that no language has extra
        // keys.
        EXPECT_EQ(texts.All().size(), english.size());
        for (const auto& [key, text] : english) {
            EXPECT_NE(texts.Get(key), "") << key;
            EXPECT_EQ(MarksIn(texts.Get(key)), MarksIn(text)) << key;
        }
    }
}

}  // namespace
}  // namespace zorvi
