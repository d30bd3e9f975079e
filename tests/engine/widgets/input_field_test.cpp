/*
 * Types, taps and composes text in an input field and checks its text, its caret and what its
 * label shows. Play puts a string or a key into the world's input and runs the world on, which is
 * when the field takes it up. Carets and underlines count whole characters, not bytes. Focus
 * decides which field gets the keys: a tap on a field gives it, while a tap elsewhere, hiding the
 * field or Escape takes it away.
 */
#include "engine/widgets/controls/input_field.h"

#include <variant>

#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/hotkey.h"
#include "screen_test.h"

namespace engine {
namespace {

/// A field of the kit, 720 wide in the middle of the screen, whose words start 30 in: at x = 210.
class Field : public ScreenTest {
protected:
    /// Text typed, or a key pressed, in a frame of its own.
    using Stroke = std::variant<std::string, Key>;

    void Play(const Stroke& stroke) {
        if (const auto* typed = std::get_if<std::string>(&stroke)) world.input.typed = *typed;
        if (const auto* key = std::get_if<Key>(&stroke)) world.input.keystrokes = {*key};
        world.RunFrames();
    }

    // Members are set up in this order: Show has to build the field before The can look up its
    // parts.
    GameObject& screen = Show(R"(<Object name="Name" template="Prefabs/Kit/InputField" limit="6"/>)");
    InputField& field = The<InputField>("Name");
    Text& label = The<Text>("Text");
};

TEST_F(Field, EditsAtTheCaretByWholeCharactersWithinTheLimit) {
    const struct {
        std::string start;
        std::vector<Stroke> strokes;
        std::string text;
        size_t caret;
        int changes;
    } cases[] = {
        {"Xlara", {Key::Home, Key::Delete, "C"}, "Clara", 1, 2},
        {"Xlara", {Key::Home, Key::Right, Key::Backspace, "C"}, "Clara", 1, 2},
        {"abc", {Key::Left, Key::Left, "X"}, "aXbc", 2, 1},
        {"abc", {Key::Home, Key::Left, Key::Backspace}, "abc", 0, 0},
        {"abc", {Key::End, Key::Right, Key::Delete}, "abc", 3, 0},
        {"abc", {Key::Home, Key::End, Key::Backspace}, "ab", 2, 1},
        {"勇者様", {Key::Left, Key::Backspace}, "勇様", 1, 1},
        {"勇者様", {Key::Home, Key::Right, Key::Delete, "é🗡"}, "勇é🗡様", 3, 2},
        {"añb", {Key::Left, Key::Left, Key::Delete, Key::Right}, "ab", 2, 1},
        {"ab", {Key::Left, "x\ty\n"}, "axyb", 3, 1},
        {"abcde", {Key::Home, "XYZ"}, "Xabcde", 1, 1},
        {"abcdef", {Key::Left, Key::Left, "X", Key::Backspace, "YZ"}, "abcYef", 4, 2},
    };
    int heard = 0;
    field.onValueChanged.Add([&](const std::string&) { ++heard; });
    // In the last case, at the limit of 6, two Lefts put the caret at 4, "X" is refused, Backspace
    // removes "d", and only the "Y" of "YZ" fits. That gives "abcYef" with the caret at 4 and two
    // changes, as a stroke that alters nothing is not reported.
    for (const auto& [start, strokes, text, caret, changes] : cases) {
        field.SetText(start);
        field.Focus();
        // Starts the count after the text is set, so that only the strokes are in it.
        heard = 0;
        for (const Stroke& stroke : strokes) Play(stroke);
        EXPECT_EQ(field.GetText(), text) << "from " << start;
        EXPECT_EQ(field.Caret(), caret) << "from " << start;
        EXPECT_EQ(heard, changes) << "from " << start;
    }
}

TEST_F(Field, HoldsWellFormedTextWhateverBytesArrive) {
    // What is kept of the bytes when they are set, and the text when they are typed between the letters of "ab",
    // within the limit of six.
    const struct {
        std::string_view bytes, kept, typed;
    } cases[] = {
        {"G\xED\xA0\x80H", "GH", "aGHb"},                                // a surrogate, U+D800
        {"\xED\xBF\xBF\xED\xA0\x80klmno", "klmno", "aklmnb"},            // surrogates take no room
        {"x\xC0\xBA\xE0\x80\xBA", "x", "axb"},                           // ':' in overlong forms
        {"\xF4\x90\x80\x80z", "z", "azb"},                               // U+110000
        {"\xF0\x9F\x97\xA1\xF0\x9F\x97", "\xF0\x9F\x97\xA1", "a🗡b"},  // a dagger, and one cut short
        {"\x80\xBF\xFE\xFF", "", "ab"},                                  // bytes that begin nothing
        {"n\xC2\x85o", "no", "anob"},                                    // U+0085 is a control
        {"\xE5\x8B\x87", "勇", "a勇b"},
    };
    for (const auto [bytes, kept, typed] : cases) {
        field.SetText(bytes);
        EXPECT_EQ(field.GetText(), kept) << testing::PrintToString(bytes);
        // Typing goes between two letters, so four places are left: of "klmno" only "klmn" gets
        // in.
        field.SetText("ab");
        field.Focus();
        Play(Key::Left);
        Play(std::string(bytes));
        EXPECT_EQ(field.GetText(), typed) << testing::PrintToString(bytes);
    }
}

TEST_F(Field, WhatTheInputMethodComposesShowsAtTheCaretAndKeepsTheKeys) {
    field.SetText("勇者");
    field.Focus();
    Play(Key::Left);
    // Composed text stands in the label only, while the field keeps its own. Two letters after the
    // first put the label's caret at 1 + 2 = 3 and the underline from 1 up to 3.
    world.input.composing = "さま";
    Play(Key::Backspace);  // The input method's own.
    EXPECT_EQ(field.GetText(), "勇者");
    EXPECT_EQ(label.GetText(), "勇さま者");
    EXPECT_EQ(label.caret, std::optional<size_t>(3));
    EXPECT_EQ(label.underline, (std::pair<size_t, size_t>(1, 3)));
    // Its offers open where the composing began: after the first letter, inside the field.
    const Rect offeredAt = world.input.textTarget.value(), fieldRect = field.GetRect().ScreenRect();
    EXPECT_NEAR(offeredAt.min.x, label.GetRect().Locate().toScreen.Bounds(label.CaretRect(1)).min.x, 0.01f);
    EXPECT_GT(offeredAt.min.x, label.GetRect().Locate().toScreen.Bounds(label.CaretRect(0)).max.x);
    EXPECT_TRUE(fieldRect.Contains(offeredAt.Center()));

    // The composition ends before the chosen letter arrives as ordinary typed text.
    world.input.composing.clear();
    Play("様");
    EXPECT_EQ(field.GetText(), "勇様者");
    EXPECT_EQ(field.Caret(), 2);
    EXPECT_FALSE(label.underline);
}

TEST_F(Field, ATapPutsTheCaretAtTheNearestPlaceBetweenLetters) {
    // Ideographs are an em wide: at 42 units, the places between these stand 42 apart from x = 210.
    field.SetText("勇者様");
    const float height = MiddleOf("Name").y;
    // The places are 210, 252, 294 and 336, so the caret changes over at 231, 273 and 315. The
    // taps at 190 and 880 fall beside the words but still inside the field.
    const struct {
        float x;
        size_t caret;
    } cases[] = {{190, 0}, {225, 0}, {245, 1}, {262, 1}, {285, 2}, {325, 3}, {880, 3}};
    for (const auto [x, caret] : cases) {
        Tap({x, height});
        EXPECT_EQ(field.Caret(), caret) << "at " << x;
    }
}

TEST_F(Field, ALongTextScrollsNoFurtherThanItTakesToShowTheCaret) {
    // 24 ideographs are 1008 long, and the view runs from 210 to 870.
    field.characterLimit = 0;
    std::string text;
    for (int i = 0; i < 24; ++i) text += "灯";
    field.SetText(text);
    const auto left = [this] { return RectOf("Text").min.x; };
    EXPECT_NEAR(left(), 210, 2);

    field.Focus();
    world.RunFrames();
    EXPECT_NEAR(RectOf("Text").max.x, 870, 2);
    Play(Key::Home);
    EXPECT_NEAR(left(), 210, 2);
    for (int i = 0; i < 20; ++i) Play(Key::Right);
    // After 20 letters the caret is 840 into the text and shown at the right edge, so the text
    // starts at 30. Going back five puts it at 660, still in view, and nothing scrolls.
    EXPECT_NEAR(left(), 870 - 20 * 42, 2);
    for (int i = 0; i < 5; ++i) Play(Key::Left);
    EXPECT_NEAR(left(), 870 - 20 * 42, 2);
    // Taps are measured against the scrolled text: 794 is 764 into it, and 764 / 42 is nearest to
    // 18.
    Tap({870 - 2 * 42 + 8, MiddleOf("Name").y});
    EXPECT_EQ(field.Caret(), 18);

    Tap({540, 1800});
    EXPECT_NEAR(left(), 210, 2);
}

TEST_F(Field, TheCaretBlinksOnRealTimeAndShowsAtOnceWhenItMoves) {
    world.time.scale = 0;
    field.SetText("ab");
    field.Focus();
    const auto lit = [this] { return label.caret.has_value(); };
    const struct {
        float seconds;
        bool lit;
    } blinks[] = {{0.1f, true}, {0.6f, false}, {0.4f, true}, {0.6f, false}};
    // The times add up: lit at 0.1 and 1.1 seconds, dark at 0.7 and 1.7. The last leaves the caret
    // dark, so that the move below has to light it.
    for (const auto [seconds, expected] : blinks) {
        world.RunSeconds(seconds);
        EXPECT_EQ(lit(), expected);
    }
    Play(Key::Left);
    EXPECT_EQ(label.caret, std::optional<size_t>(1));
    field.Unfocus();
    EXPECT_FALSE(lit());
}

TEST_F(Field, OnlyOneFieldHasTheKeyboardUntilItIsHidden) {
    Show(R"(<Object name="Code" template="Prefabs/Kit/InputField" anchor="top"/>)");
    Tap(MiddleOf("Name"));
    Play("x");
    Tap(MiddleOf("Code"));
    Play("y");
    EXPECT_EQ(field.GetText(), "x");
    EXPECT_EQ(The<InputField>("Code").GetText(), "y");
    EXPECT_TRUE(world.input.textTarget);
    Named("Code").SetActive(false);
    // Hiding the field gives up the keyboard at once, with no frame in between.
    EXPECT_FALSE(world.input.textTarget);
}

TEST_F(Field, TheEscapeThatEndsTypingPressesNoHotkey) {
    Show(R"(<Button name="Close" anchor="top" size="100"><Hotkey keys="Escape"/></Button>)");
    int closes = 0;
    The<Button>("Close").onClick.Add([&] { ++closes; });
    Tap(MiddleOf("Name"));
    for (const int expected : {0, 1}) {
        for (const bool down : {true, false}) {
            // The key is released in a frame of its own, so that the second round is a new press.
            // The first Escape only ends the typing, and the second reaches the hotkey.
            world.input.SetKey(Key::Escape, down);
            world.RunFrames();
        }
        EXPECT_EQ(closes, expected);
    }
}

}  // namespace
}  // namespace engine
