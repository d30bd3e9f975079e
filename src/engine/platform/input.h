#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// clang-format off
/// Keys by their place on a US keyboard.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space, Right, Left, Down, Up, Delete, Home, End, Shift, Control,
};
// clang-format on

enum class TouchPhase { Down, Move, Up, Cancel };

/// A finger, or the mouse. Positions are screen pixels from the bottom left.
struct TouchEvent {
    int finger = 0;
    TouchPhase phase = TouchPhase::Down;
    Vec2 position{0};
};

/// What the player did since the last frame. The window or a test fills it before each tick.
class Input {
public:
    std::vector<TouchEvent> touches;
    /// Keys in the order they went down, with the repeats of a held one: for editing text.
    std::vector<Key> keystrokes;
    /// Finished text, in UTF-8 as the system or the clipboard gave it, which may be malformed.
    std::string typed;
    /// What the input method is still composing. It stays until the method changes it.
    std::string composing;
    /// Notches of the mouse wheel, upwards, turned with the mouse at `mousePosition`.
    float wheel = 0;
    Vec2 mousePosition{0};

    /// Set by whoever wants text typed, to its place on the screen; the window then offers a keyboard.
    std::optional<Rect> textTarget;
    /// Since a key was first pressed.
    bool hasKeyboard = false;

    void SetKey(Key key, bool down) {
        hasKeyboard = hasKeyboard || down;
        if (down) keystrokes.push_back(key);
        if (down != IsHeld(key)) (down ? pressed : released).set(Bit(key));
        held.set(Bit(key), down);
    }

    bool IsHeld(Key key) const { return held[Bit(key)]; }
    bool WasPressed(Key key) const { return pressed[Bit(key)]; }
    bool WasReleased(Key key) const { return released[Bit(key)]; }

    void EndFrame() {
        hasKeyboard = hasKeyboard || !keystrokes.empty();
        touches.clear();
        keystrokes.clear();
        typed.clear();
        wheel = 0;
        pressed.reset();
        released.reset();
    }

private:
    static size_t Bit(Key key) { return static_cast<size_t>(key); }

    std::bitset<64> held, pressed, released;
};

}  // namespace engine
