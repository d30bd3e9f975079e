/*
 * Steers the hero by raw touches and by keys, and measures the result as distance in the world.
 * Touches are told apart by finger number, so the joystick has to stay with the finger that began
 * it. The last test checks the camera's viewport instead.
 */
#include "engine/render/camera.h"
#include "ui/hud/hud_test.h"

namespace playtest {
namespace {

class Steering : public HudTest {
protected:
    void Touch(int finger, TouchPhase phase, Vec2 position) {
        // A frame runs after each event, so two phases of one finger never share a frame.
        session.GetWorld().input.touches.push_back({finger, phase, position});
        session.RunFrame();
    }

    Vec3 Place() { return Body().GetTransform().Position(); }

    /// How far the hero gets in that time.
    Vec3 Travel(float seconds) {
        const Vec3 start = Place();
        session.Run(seconds);
        return Place() - start;
    }

    bool Strikes() {
        // Waits for the blow to begin, up to 0.6 s. The hero may walk on meanwhile, which the
        // tests rely on.
        return session.RunUntil([this] { return Body().HandleWeapon().IsStriking(); }, 0.6f);
    }
};

TEST_F(Steering, OneFingerSteersWhileAnotherAttacks) {
    Enter();
    EXPECT_FALSE(player.Find("Joystick/Knob"));
    Touch(1, TouchPhase::Down, {200, 400});
    Touch(1, TouchPhase::Move, {200, 520});
    EXPECT_EQ(RectTransform::Of(player.Require("Joystick/Knob")).ScreenRect().Center(), Vec2(200, 520));

    const Vec3 start = Place();
    const Vec2 attack = RectTransform::Of(player.Require("ButtonAttackRight")).ScreenRect().Center();
    Touch(2, TouchPhase::Down, attack);
    EXPECT_TRUE(Strikes());
    Touch(2, TouchPhase::Up, attack);
    EXPECT_GT(Place().z - start.z, 1);
    EXPECT_GT(Travel(0.2f).z, 0.1f) << "lifting the second finger let go of the first";

    // A stray third finger neither takes the joystick over nor releases it.
    Touch(3, TouchPhase::Down, {400, 900});
    Touch(3, TouchPhase::Up, {400, 900});
    EXPECT_TRUE(player.Find("Joystick/Knob"));

    // A cancelled touch has to release the stick just as a lifted one would.
    Touch(1, TouchPhase::Cancel, {});
    // The pause lets the hero come to rest, since the next check demands exactly no movement.
    session.Run(0.5f);
    EXPECT_FALSE(player.Find("Joystick/Knob"));
    EXPECT_EQ(Travel(0.2f), Vec3(0));
}

TEST_F(Steering, KeysSteerAttackAndDash) {
    Enter();
    Input& input = session.GetWorld().input;
    input.SetKey(Key::A, true);
    player.Press(Key::J);
    EXPECT_TRUE(Strikes());
    EXPECT_LT(Travel(0.1f).x, 0);

    input.SetKey(Key::A, false);
    input.SetKey(Key::D, true);
    session.Run(0.3f);
    player.Press(Key::K);
    // A distance above 3 is twice a walk, so only the dash can explain it.
    EXPECT_GT(Travel(0.25f).x, 3) << "a walk covers 1.5";
    EXPECT_FALSE(player.Require("ButtonDashRight").Require<Button>().interactable);
    session.Run(1);
    EXPECT_TRUE(player.Require("ButtonDashRight").Require<Button>().interactable);
}

TEST_F(Steering, TheCameraKeepsToTheCanvasInAWideWindow) {
    Enter();
    session.GetWorld().screenSize = {1920, 960};
    session.RunFrame();
    // The canvas keeps 9:16, so a height of 960 gives a width of 540, and (1920 - 540) / 2 = 690
    // is the left margin.
    EXPECT_EQ(session.GetWorld().Find("MainCamera")->Require<Camera>().CurrentView().viewport,
              glm::ivec4(690, 0, 540, 960));
}

}  // namespace
}  // namespace playtest
