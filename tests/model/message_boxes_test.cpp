#include "model/installation.h"

namespace zorvi {
namespace {

using testing::ElementsAre;

class Boxes : public testing::Test {
protected:
    /// Each open box as its message and its place in the stack.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const MessageBoxContent& box : run.view.OpenBoxes())
            shown.push_back(fmt::format("{} {}", box.message, box.stackIndex));
        return shown;
    }
    MessageBoxContent Box(int index) const { return run.view.OpenBoxes().at(index); }
    auto Note(std::string what) {
        return [this, what] { done.push_back(what); };
    }

    support::StartedGame run;
    ZorviGameManager& game = run.Game();
    std::vector<std::string> done;
};

TEST_F(Boxes, StackAndCloseFromTheTop) {
    game.ShowMessageBox("first", [&] { game.ShowMessageBox("third"); });
    game.ShowMessageBox("second", Note("second closed"));
    EXPECT_THAT(Shown(), ElementsAre("first 0", "second 1"));
    Box(0).onAccept("");
    EXPECT_THAT(done, ElementsAre("second closed"));
    Box(0).onAccept("");
    EXPECT_THAT(Shown(), ElementsAre("third 0"));
}

TEST_F(Boxes, ThoseThatDiedWithTheirSceneLeaveTheStack) {
    game.ShowMessageBox("left behind", Note("stale action"));
    run.scenes.Load("Services");
    run.RunFrames(2);
    game.ShowMessageBox("new");
    EXPECT_THAT(Shown(), ElementsAre("new 0"));

    const MessageBoxContent box = Box(0);
    box.onAccept("");
    box.onAccept("");
    EXPECT_THAT(done, ElementsAre());
}

TEST_F(Boxes, AQuestionIsAnsweredOnceAndMayLeadToTheNext) {
    game.ShowMessageBoxYesNo("delete?", [&] { game.ShowMessageBoxYesNo("really?", Note("deleted"), Note("kept")); });
    const MessageBoxContent first = Box(0);
    first.onAccept("");
    first.onAccept("");  // A second finger, in the same frame.
    EXPECT_THAT(Shown(), ElementsAre("really? 0"));
    Box(0).onDecline();
    EXPECT_THAT(done, ElementsAre("kept"));
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(Boxes, TheInputBoxRefusesWhatABackupCannotHold) {
    game.ShowInputTextBox("name", "Wren", [&](const std::string& text) { done.push_back(text); });
    for (const char* text : {"", "a:b", "a\tb"}) {
        Box(0).onAccept(text);
        const KEY refusal =
            *text ? KEY::MSG_TEMPLATE_ERROR_CONTAINS_CHAR_OF_CAN_NOT_USE : KEY::MSG_TEMPLATE_ERROR_NOT_INPUT_TEXT;
        EXPECT_EQ(Box(1).message, run.Get<TextManager>().Get(refusal));
        Box(1).onAccept("");
    }
    Box(0).onAccept(" Wren ");
    EXPECT_THAT(done, ElementsAre(" Wren "));
    EXPECT_THAT(Shown(), ElementsAre());
}

/// Its name, so that a failure reads.
std::string_view Named(std::optional<KEY> refusal) {
    return refusal ? TextManager::KeyNames()[static_cast<size_t>(*refusal)] : "no refusal";
}

TEST(NameJudge, RefusesWhatShowsNothingOrCannotBeStoredAndPassesTheLettersOfEveryLanguage) {
    constexpr KEY NOTHING = KEY::MSG_TEMPLATE_ERROR_NOT_INPUT_TEXT;
    constexpr KEY CANNOT = KEY::MSG_TEMPLATE_ERROR_CONTAINS_CHAR_OF_CAN_NOT_USE;
    const struct {
        std::string_view name;
        std::optional<KEY> problem;
    } cases[] = {
        {"Clara", std::nullopt},
        {" Wren ", std::nullopt},
        {"\xE5\x8B\x87\xE8\x80\x85", std::nullopt},                  // 勇者
        {"\xED\x99\x8D\xEA\xB8\xB8\xEB\x8F\x99", std::nullopt},      // 홍길동: a lead of 0xED, yet no surrogate
        {"\xE5\xBC\xA0\xE4\xBC\x9F", std::nullopt},                  // 张伟
        {"Zo\xC3\xAB", std::nullopt},                                // Zoë
        {"\xC3\x89lodie", std::nullopt},                             // Élodie
        {"\xF0\x9F\x97\xA1", std::nullopt},                          // a dagger
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D"  // a family, joined
         "\xF0\x9F\x91\xA7",
         std::nullopt},
        {"\xE2\x9D\xA4\xEF\xB8\x8F", std::nullopt},  // a heart, with its selector of colour
        {"\xF4\x8F\xBF\xBD", std::nullopt},          // U+10FFFD, the last plane's

        {"", NOTHING},
        {"   ", NOTHING},
        {"\xE2\x80\x8B", NOTHING},                          // zero-width space
        {"\xEF\xBB\xBF", NOTHING},                          // byte order mark
        {"\xE3\x80\x80\xC2\xA0", NOTHING},                  // ideographic and no-break spaces
        {"\xE2\x80\x8D\xE2\x80\x8C\xE2\x81\xA0", NOTHING},  // joiner, non-joiner, word joiner
        {"\xE3\x85\xA4", NOTHING},                          // Hangul filler
        {"\xEF\xB8\x8F", NOTHING},                          // a selector alone
        {"\xE2\xA0\x80", NOTHING},                          // blank Braille

        {"a:b", CANNOT},
        {"a\tb", CANNOT},
        {"a\nb", CANNOT},
        {"a\x01", CANNOT},
        {"a\x7F", CANNOT},
        {"ab\xC2\x85", CANNOT},                  // next line, U+0085
        {"\xE2\x80\xAEwolf", CANNOT},            // right-to-left override
        {"x\xE2\x81\xA6y\xE2\x81\xA9", CANNOT},  // an isolate and its end
        {"a\xE2\x80\x8F", CANNOT},               // right-to-left mark
        {"a\xD8\x9C", CANNOT},                   // Arabic letter mark
        {"x\xE2\x80\xA8y", CANNOT},              // line separator
        {"a\xE2\x80\xA9", CANNOT},               // paragraph separator
        {" \xE2\x80\xAE ", CANNOT},              // nothing shows, and yet it steers
        {"\xED\xA0\x80", CANNOT},                // a surrogate, U+D800
        {"Ce\xED\xBF\xBFra", CANNOT},            // another, U+DFFF
        {"a\xC0\xBA", CANNOT},                   // ':' in an overlong pair
        {"a\xE0\x80\xBA", CANNOT},               // ':' in an overlong triple
        {"\xF4\x90\x80\x80", CANNOT},            // U+110000
        {"ab\xE5\x8B", CANNOT},                  // 勇 cut short
        {"\x80", CANNOT},                        // a trailing byte alone
        {"\xE2\x80\x8B\xFF", CANNOT},            // blank, and a byte that is never UTF-8
    };
    for (const auto [name, problem] : cases)
        EXPECT_EQ(Named(MessageBoxes::ProblemWithInput(name)), Named(problem)) << testing::PrintToString(name);
}

}  // namespace
}  // namespace zorvi
