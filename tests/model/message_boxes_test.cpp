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

}  // namespace
}  // namespace zorvi
