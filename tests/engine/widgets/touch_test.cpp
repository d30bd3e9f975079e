/*
 * Feeds touches and key presses into a world with a drag area on the left and a button on the
 * right, then checks which widget answered. The fixture's click handler adds to one shared
 * counter, which ClicksOfATap resets and the other helpers leave running. Touch runs the world's
 * frames after queuing its event, so handlers have been called by the time it returns.
 */
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/event_trigger.h"
#include "screen_test.h"

namespace engine {
namespace {

class WidgetTouch : public ScreenTest {
protected:
    WidgetTouch() {
        Show(R"(<EventTrigger name="Stick" anchor="left" size="400"/>
                <Object name="Attack" template="Prefabs/Kit/Button" anchor="right" text="Attack">
                  <Hotkey keys="Space"/> <CanvasGroup/>
                </Object>)");
        The<Button>("Attack").onClick.Add([this] { ++clicks; });
    }

    // Starts from zero, so the answer belongs to this tap alone; a test that later reads clicks
    // sees the count since this call.
    int ClicksOfATap() {
        clicks = 0;
        Tap(MiddleOf("Attack"));
        return clicks;
    }

    int clicks = 0;
};

TEST_F(WidgetTouch, AButtonClicksWhenReleasedOnItselfEvenWhilePaused) {
    std::vector<std::string> sounds;
    widgets.playSound = [&](const std::string& sound) { sounds.push_back(sound); };
    world.time.scale = 0;
    Tap(RectOf("Attack").min + 1.0f);  // The pressed button shrinks away from this point.
    EXPECT_EQ(clicks, 1);

    // The inner Drag runs first and leaves the finger down 300 above the button, so this release
    // is off it and must not click.
    Touch(TouchPhase::Up, Drag(MiddleOf("Attack"), {0, 300}, 3));
    Touch(TouchPhase::Down, MiddleOf("Attack"));
    EXPECT_TRUE(The<Button>("Attack").IsPressed());
    // A cancelled touch ends the press without a click, even though it is still over the button.
    // The single sound below shows that neither unfinished press made one.
    Touch(TouchPhase::Cancel, MiddleOf("Attack"));
    EXPECT_FALSE(The<Button>("Attack").IsPressed());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"Button"});
}

// An image without a size fills the screen. In the first case the orders are equal and the later
// canvas wins, even with an image that is fully transparent. The mask cuts touches as well as
// pixels: its 100 square in the middle does not reach the button. With a hit threshold, the
// picture's alpha at the touched point decides.
TEST_F(WidgetTouch, OnlyWhatIsInFrontAndStopsTouchesCoversAButton) {
    const struct {
        const char* content;
        int order;
        bool covers;
    } cases[] = {
        {"<Image name='It' alpha='0'/>", 0, true},
        {"<Image name='It'/>", -1, false},
        {"<Image name='It' blocksTouches='false'/>", 1, false},
        {"<Text name='It' text='Words'/>", 1, false},
        {"<CanvasGroup name='Group' blocksTouches='false'><Image name='It'/></CanvasGroup>", 1, false},
        {"<Mask name='Mask' size='100'><Image name='It' size='2000'/></Mask>", 1, false},
        {"<Image name='It' sprite='Images/Kit/Circle' anchor='right' size='400' alphaHitThreshold='1'/>", 1, true},
        {"<Image name='It' sprite='Images/Kit/RoundEdge' anchor='right' size='400' alphaHitThreshold='1'/>", 1, false},
    };
    for (const auto& [content, order, covers] : cases) {
        GameObject& cover = Show(content, order);
        EXPECT_EQ(ClicksOfATap(), covers ? 0 : 1) << content;
        EXPECT_EQ(widgets.IsCovered(Named("Attack")), covers) << content;
        const auto sightings = widgets.Survey();
        // A covered button still appears in the survey, but marked as not tappable. The tap,
        // IsCovered and the survey have to agree.
        EXPECT_EQ(std::ranges::find(sightings, &Named("Attack"), &Widgets::Sighting::object)->tappable, !covers);
        // Left in place, this cover would also lie over the button in the cases that follow.
        cover.Destroy();
    }
}

TEST_F(WidgetTouch, ALockedButtonOrGroupDoesNotAnswer) {
    The<Button>("Attack").interactable = false;
    EXPECT_EQ(ClicksOfATap(), 0);
    // Unlocked again first, so that the second refusal can come from the group alone.
    The<Button>("Attack").interactable = true;
    The<CanvasGroup>("Attack").interactable = false;
    EXPECT_EQ(ClicksOfATap(), 0);
}

TEST_F(WidgetTouch, OneFingerSteersWhileAnotherStrikes) {
    Vec2 steered{0};
    int lifts = 0;
    The<EventTrigger>("Stick").onDrag.Add([&](const PointerEvent& event) { steered += event.delta; });
    The<EventTrigger>("Stick").onPointerUp.Add([&](const PointerEvent&) { ++lifts; });

    const Vec2 start = MiddleOf("Stick");
    Touch(TouchPhase::Down, start, 7);
    Touch(TouchPhase::Move, start + Vec2(3, 0), 7);
    // This tap uses finger 0 while finger 7 still holds the stick; neither may end or take over
    // the other's press.
    EXPECT_EQ(ClicksOfATap(), 1);
    EXPECT_EQ(lifts, 0);

    // The release goes to the stick, where finger 7 went down, not to the button under it now. The
    // drag total equals the whole distance, so neither the first 3 pixels nor the jump made by the
    // release itself is lost.
    Touch(TouchPhase::Up, MiddleOf("Attack"), 7);
    EXPECT_EQ(steered, MiddleOf("Attack") - start);
    EXPECT_EQ(lifts, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(widgets.FingerCount(), 0);
}

TEST_F(WidgetTouch, APressEndsWhenItsWidgetIsHiddenAndSurvivesItsDestruction) {
    std::vector<bool> cancellations;
    The<EventTrigger>("Stick").onPointerUp.Add([&](const PointerEvent& up) { cancellations.push_back(up.cancelled); });
    const Vec2 stick = MiddleOf("Stick"), attack = MiddleOf("Attack");
    Touch(TouchPhase::Down, stick, 1);
    Touch(TouchPhase::Down, attack, 2);
    // Hiding ends the press with a cancelled pointer-up before the finger lifts. The real releases
    // further down must then add neither a second one nor a click.
    Named("Stick").SetActive(false);
    Named("Attack").Destroy();
    world.RunFrames();
    EXPECT_EQ(cancellations, std::vector{true});

    Touch(TouchPhase::Up, stick, 1);
    Touch(TouchPhase::Up, attack + 1.0f, 2);
    EXPECT_EQ(cancellations.size(), 1u);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTouch, AHotkeyPressesItsButtonButNotWhatCoversIt) {
    const auto strike = [this] {
        for (const bool down : {true, false}) {
            world.input.SetKey(Key::Space, down);
            world.RunFrames();
        }
    };
    strike();
    EXPECT_EQ(clicks, 1);

    Show("<Button name='Cover'/>", 1);
    // The cover adds to the same counter, so a hotkey that pressed it instead would show up as 2.
    The<Button>("Cover").onClick.Add([this] { ++clicks; });
    strike();
    EXPECT_EQ(clicks, 1);

    // Now the button is in front but lets touches through to the cover. The hotkey must click
    // neither of them.
    Named("Cover").Parent()->Require<Canvas>().sortingOrder = -1;
    The<CanvasGroup>("Attack").blocksTouches = false;
    strike();
    EXPECT_EQ(clicks, 1) << "it fell through to the button behind";
}

}  // namespace
}  // namespace engine
