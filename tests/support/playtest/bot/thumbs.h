#pragma once

#include <optional>

#include "engine/widgets/controls/button.h"
#include "support/playtest/player.h"

namespace playtest {

/// Two fingers on the dungeon's HUD: one rests on the joystick, the other taps at a human rate.
/// They only queue touches; the caller runs the frames.
class Thumbs {
public:
    explicit Thumbs(Session& session) : session(session) {}

    /// Tilts the stick so that the hero walks that way in the world. Zero centres it.
    void Steer(Vec3 direction);
    /// False, and no touch, while the last tap is too recent or the button is out of use.
    bool Tap(const Button& button);
    /// Once before each frame, ahead of the calls above: it ends the tap under way.
    void Update();
    void Lift();

private:
    Vec2 FindStick();
    void Touch(int finger, TouchPhase phase, Vec2 position);

    Session& session;
    std::optional<Vec2> stickBase, tapSpot;
    Vec2 stickSpot{0};
    int framesSinceTap = 0;
};

}  // namespace playtest
