/*
 * Translates walking directions and button presses into touch events for two fingers. State is
 * kept between frames, because a press, its moves and its release are separate events that must
 * match in finger and order.
 */
#include "support/playtest/bot/thumbs.h"

#include "framework/input/move_input.h"
#include "framework/input/touch_joystick.h"

namespace playtest {
namespace {

constexpr int STICK_FINGER = 1, TAP_FINGER = 2;
/// Six taps a second.
constexpr int FRAMES_BETWEEN_TAPS = 10;
/// In canvas units: full speed, yet not so far that the base is dragged along.
constexpr float TILT = 100;

}  // namespace

void Thumbs::Steer(Vec3 direction) {
    // The first call only puts the finger down; the tilt starts with the next one.
    if (!stickBase) {
        stickBase = stickSpot = FindStick();
        return Touch(STICK_FINGER, TouchPhase::Down, stickSpot);
    }
    World& world = session.GetWorld();
    // Turns the world direction against the camera's heading, so that "up" on the stick is where
    // the camera looks.
    const Vec3 onScreen = Turn(-world.GetOrEmplace<MoveInput>().cameraHeading) * Normalized(Flat(direction));
    const Vec2 spot = *stickBase + Vec2(onScreen.x, onScreen.z) * TILT * Canvas::ScaleFactorFor(world.screenSize);
    if (std::exchange(stickSpot, spot) != spot) Touch(STICK_FINGER, TouchPhase::Move, spot);
}

bool Thumbs::Tap(const Button& button) {
    // Ten updates must pass after a tap, and also after construction, before one is accepted.
    if (framesSinceTap < FRAMES_BETWEEN_TAPS || !button.IsRunning() || !button.IsInteractable()) return false;
    framesSinceTap = 0;
    tapSpot = RectTransform::Of(button.Object()).ScreenRect().Center();
    Touch(TAP_FINGER, TouchPhase::Down, *tapSpot);
    return true;
}

void Thumbs::Update() {
    ++framesSinceTap;
    // Releases where the finger went down. Emptying tapSpot makes sure the release is sent once.
    if (const auto spot = std::exchange(tapSpot, {})) Touch(TAP_FINGER, TouchPhase::Up, *spot);
}

void Thumbs::Lift() {
    Update();
    // With the base forgotten, a later Steer looks for the stick and presses it anew.
    if (std::exchange(stickBase, {})) Touch(STICK_FINGER, TouchPhase::Up, stickSpot);
}

Vec2 Thumbs::FindStick() {
    World& world = session.GetWorld();
    // Shares of the screen, tried in turn: the first spot where the joystick itself is hit wins,
    // since other widgets may cover some of them.
    for (const Vec2& share : {Vec2(0.2f, 0.25f), Vec2(0.8f, 0.25f), Vec2(0.5f, 0.6f)}) {
        const GameObject* hit = world.Get<Widgets>().HitTest(share * world.screenSize);
        if (hit && hit->Get<TouchJoystick>()) return share * world.screenSize;
    }
    throw Failure("the joystick is covered");
}

void Thumbs::Touch(int finger, TouchPhase phase, Vec2 position) {
    session.GetWorld().input.touches.push_back({finger, phase, position});
}

}  // namespace playtest
