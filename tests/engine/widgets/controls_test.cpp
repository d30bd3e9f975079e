/*
 * Drives the kit's controls by touch, mouse wheel and direct calls, and checks what they report
 * and where they end up on the screen. Show builds a control from markup, and The finds a
 * component by the name of its object. Drag returns where the finger ended, still down, so that a
 * test can hold it there or lift it with Touch.
 */
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/scrollbar.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "screen_test.h"

namespace engine {
namespace {

using Controls = ScreenTest;

TEST_F(Controls, AToggleSlidesWhilePausedAndIsSilentWhenSetQuietly) {
    Show("<Object name='It' template='Prefabs/Kit/Toggle'/>");
    std::vector<bool> heard;
    The<Toggle>("It").onValueChanged.Add([&](bool isOn) { heard.push_back(isOn); });
    world.time.scale = 0;
    Tap(MiddleOf("It"));
    world.RunSeconds(0.3f);
    // The knob arrives although game time stands still, so its slide runs on real time.
    EXPECT_GT(MiddleOf("Knob").x, 580);

    The<Toggle>("It").SetIsOnWithoutNotify(false);
    EXPECT_LT(MiddleOf("Knob").x, 500);
    EXPECT_EQ(heard, std::vector{true});
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
    world.screenSize = {540, 960};
    Show("<Object name='It' template='Prefabs/Kit/Slider' minValue='10' maxValue='20' value='10'/>");
    const Rect track = RectOf("Track");
    const Vec2 finger = Drag(track.Center(), {track.Size().x / 4, 200}, 2);
    // A quarter of the track to the right of its middle is 0.75 of the range: 10 + 0.75 × 10 =
    // 17.5. The 200 across the track have no effect.
    EXPECT_NEAR(The<Slider>("It").Value(), 17.5f, 0.01f);
    EXPECT_NEAR(MiddleOf("Handle").x, finger.x, 0.1f);

    Touch(TouchPhase::Up, {0, 0});
    EXPECT_EQ(The<Slider>("It").Value(), 10);
    // An empty range has no share to compute, and the fill must come out as 0 rather than as a
    // division by zero.
    The<Slider>("It").SetRange(0, 0);
    EXPECT_EQ(The<Image>("Fill").fillAmount, 0);
}

TEST_F(Controls, ADropdownOpensOnScreenAndClosesOnAChoiceOrATapBeside) {
    Show("<Object name='It' template='Prefabs/Kit/Dropdown' anchor='bottom' options='Sword|Axe|Bow'/>");
    std::vector<int> heard;
    The<Dropdown>("It").onValueChanged.Add([&](int index) { heard.push_back(index); });
    Tap(MiddleOf("It"));
    Tap(MiddleOf("Option_2"));
    EXPECT_EQ(The<Text>("Text").GetText(), "Bow");

    Tap(MiddleOf("It"));
    Tap({10, 1900});
    EXPECT_EQ(world.Find("Option_0"), nullptr);
    EXPECT_EQ(heard, std::vector{2});
}

/// Thirty rows of 100 behind a view of 500.
class Scrolling : public ScreenTest {
protected:
    Scrolling() {
        Show(R"(<Object name="List" template="Prefabs/Kit/ScrollList" size="500" spacing="0" padding="0">
                  <Repeat count="30" index="i"><Button name="Row_$i" height="100"/></Repeat>
                </Object>)");
        world.time.scale = 0;
    }

    float Offset() { return The<ScrollView>("List").Offset().y; }
};

TEST_F(Scrolling, ADragScrollsInsteadOfClickingAndAWobbleStillClicks) {
    int clicks = 0;
    The<Button>("Row_3").onClick.Add([&] { ++clicks; });
    Touch(TouchPhase::Up, Drag(MiddleOf("Row_3"), {0, 10}, 2));
    EXPECT_EQ(clicks, 1);

    const Vec2 finger = Drag(MiddleOf("Row_3"), {0, 300}, 10);
    EXPECT_FALSE(The<Button>("Row_3").IsPressed());
    // Holding still for half a second uses up the speed of the drag, so the list stays at 300 on
    // release instead of gliding on.
    world.RunSeconds(0.5f);
    Touch(TouchPhase::Up, finger);
    world.RunSeconds(1);
    EXPECT_NEAR(Offset(), 300, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, AFlickGlidesOnAndAPullPastTheEndSpringsBack) {
    Touch(TouchPhase::Up, Drag(MiddleOf("List"), {0, -400}, 10));
    EXPECT_LT(Offset(), -50);
    world.RunSeconds(1);
    EXPECT_EQ(Offset(), 0);

    Touch(TouchPhase::Up, Drag(MiddleOf("List"), {0, 300}, 10));
    world.RunSeconds(3);
    EXPECT_GT(Offset(), 700);
    EXPECT_LT(Offset(), 1200);
}

TEST_F(Scrolling, TheWheelMovesTheListUnderTheMouseAsFarAsItsEnds) {
    const auto turn = [this](float notches, Vec2 position) {
        world.input.wheel = notches;
        world.input.mousePosition = position;
        world.RunFrames();
        return Offset();
    };
    EXPECT_EQ(turn(-1, {10, 10}), 0);
    EXPECT_GT(turn(-1, MiddleOf("List")), 0);
    // 30 rows of 100 less the view of 500 leave 2500 to scroll.
    EXPECT_EQ(turn(-99, MiddleOf("List")), 2500);
    EXPECT_EQ(turn(99, MiddleOf("List")), 0);
}

TEST_F(Scrolling, AHiddenRowTakesTouchesOnlyOnceScrolledIntoView) {
    EXPECT_EQ(widgets.HitTest(MiddleOf("Row_6")), nullptr);
    Widgets::ScrollIntoView(Named("Row_29"));
    EXPECT_NEAR(Offset(), 2500, 0.1f);
    EXPECT_EQ(widgets.HitTest(MiddleOf("Row_29")), &Named("Row_29"));
    Widgets::ScrollIntoView(Named("Row_10"));
    // Row_10 begins at 1000, and scrolling back stops as soon as it shows. The bar counts from the
    // bottom: 1 - 1000 / 2500 = 0.6.
    EXPECT_NEAR(The<Scrollbar>("Scrollbar").Value(), 0.6f, 0.001f);

    // Without rows there is nothing left to scroll, so the old offset has to go back to 0.
    Named("Content").DestroyChildren();
    world.RunSeconds(1);
    EXPECT_EQ(Offset(), 0);
}

}  // namespace
}  // namespace engine
