/*
 * Picks the joystick if it is tilted, else the keys, and turns the result by the camera's heading.
 * While textTarget is set, the keys do not steer.
 */
#include "framework/input/move_input.h"

namespace framework {
namespace {

Vec2 KeyDirection(const Input& input) {
    const auto held = [&](Key letter, Key arrow) { return input.IsHeld(letter) || input.IsHeld(arrow) ? 1.0f : 0.0f; };
    // Opposite keys cancel out, and D with W is no faster than D alone.
    return Normalized(
        Vec2(held(Key::D, Key::Right) - held(Key::A, Key::Left), held(Key::W, Key::Up) - held(Key::S, Key::Down)));
}

}  // namespace

Vec3 MoveInput::Direction(const Input& input) const {
    const Vec2 onScreen = joystick != Vec2(0) || input.textTarget ? joystick : KeyDirection(input);
    return Turn(cameraHeading) * Vec3(onScreen.x, 0, onScreen.y);
}

}  // namespace framework
