#pragma once

#include <map>
#include <set>
#include <string>

#include "support/playtest/player.h"

namespace playtest {

/// Taps, holds, drags and types at random, with up to three fingers, and now and then restarts the game.
class WildPlayer {
public:
    WildPlayer(Session& session, uint64_t seed) : session(session), random(seed) {}

    /// Throws a Failure for any error of the game's, and for a screen that it cannot get away from.
    void Play(int frames);

    /// Each scene and dialog met, by name.
    const std::set<std::string>& Screens() const { return screens; }

private:
    struct Finger {
        Vec2 position, velocity;
        int framesLeft;
    };

    void PutFingerDown();
    void MoveFingers();
    void UseKeyboard();
    Vec2 PickSpot();
    void Restart();
    void NoteScreen();

    Session& session;
    Random random;
    std::map<int, Finger> fingers;
    std::set<std::string> screens;
    std::string currentScreen;
    int framesOnScreen = 0;
};

}  // namespace playtest
