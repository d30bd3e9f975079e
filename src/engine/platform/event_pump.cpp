/*
 * Feeds a frame's SDL events into `Input`. PumpEvents first brings SDL's text input into line with
 * `input.textTarget`, then drains the queue through Translator. Fingers and the mouse end up in
 * one list of touches, in pixels with y up. Touches, keystrokes and typed text are only added to
 * here, so Input::EndFrame has to run between frames, or old ones would be seen again.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

namespace engine {
namespace {

// Marks the mouse in `touches`, where a press, its moves, its release and its cancel must carry
// the same number.
constexpr int MOUSE_FINGER = -1;

Key KeyOf(SDL_Scancode code) {
    // Both lists run alike from A to Space, and from Right to Up.
    const auto counted = [code](Key first, SDL_Scancode firstCode) {
        // C is 6 to SDL, whose A is 4, and Key::A is 1, so C becomes 1 + 6 - 4 = 3, which is
        // Key::C. An entry put into the middle of a run in Key would shift the keys after it.
        return static_cast<Key>(static_cast<int>(first) + code - firstCode);
    };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_SPACE) return counted(Key::A, SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_RIGHT && code <= SDL_SCANCODE_UP) return counted(Key::Right, SDL_SCANCODE_RIGHT);
    switch (code) {
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        default: return Key::None;
    }
}

/// Ctrl+V, or Command+V, while text is wanted.
bool IsPaste(const SDL_KeyboardEvent& key) {
    return key.type == SDL_KEYDOWN && key.keysym.scancode == SDL_SCANCODE_V &&
           (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0 && SDL_IsTextInputActive() == SDL_TRUE;
}

/// Turns SDL's events, which measure from the top left, into the engine's.
struct Translator {
    const Window& window;
    Input& input;

    // In a window of 800 by 600 units and 1600 by 1200 pixels, a mouse at (200, 150) is the
    // fraction (0.25, 0.25), which lands on pixel (400, 900).
    Vec2 FromFraction(Vec2 fraction) const { return Vec2(fraction.x, 1 - fraction.y) * Vec2(window.PixelSize()); }

    void Finger(const SDL_TouchFingerEvent& event, TouchPhase phase) const {
        input.touches.push_back({static_cast<int>(event.fingerId), phase, FromFraction({event.x, event.y})});
    }

    /// SDL echoes the first finger as a mouse; that echo is dropped.
    template <class MouseEvent>
    void Mouse(const MouseEvent& event, bool touching, TouchPhase phase) const {
        if (event.which == SDL_TOUCH_MOUSEID) return;
        input.mousePosition = FromFraction(Vec2(event.x, event.y) / Vec2(window.Size()));
        // Movement without the left button, or a press of another one, only updates the position.
        if (touching) input.touches.push_back({MOUSE_FINGER, phase, input.mousePosition});
    }

    /// A window that has lost the focus may never hear of their lifting.
    void CancelTouches() const {
        // The mouse's cancel goes out even if no button is down, and cancels carry no position.
        input.touches.push_back({MOUSE_FINGER, TouchPhase::Cancel});
        for (int device = 0; device < SDL_GetNumTouchDevices(); ++device)
            for (int index = 0; const SDL_Finger* finger = SDL_GetTouchFinger(SDL_GetTouchDevice(device), index);
                 ++index)
                input.touches.push_back({static_cast<int>(finger->id), TouchPhase::Cancel});
    }

    /// The clipboard arrives as typed text, as it does from a phone's keyboard.
    void Paste() const {
        char* text = SDL_GetClipboardText();
        if (text) input.typed += text;
        SDL_free(text);
    }

    void Translate(const SDL_Event& event) const {
        // Has a meaning only for the two mouse button events, which alone use it.
        const bool leftButton = event.button.button == SDL_BUTTON_LEFT;
        switch (event.type) {
            case SDL_FINGERDOWN: return Finger(event.tfinger, TouchPhase::Down);
            case SDL_FINGERMOTION: return Finger(event.tfinger, TouchPhase::Move);
            case SDL_FINGERUP: return Finger(event.tfinger, TouchPhase::Up);
            case SDL_MOUSEBUTTONDOWN: return Mouse(event.button, leftButton, TouchPhase::Down);
            case SDL_MOUSEBUTTONUP: return Mouse(event.button, leftButton, TouchPhase::Up);
            case SDL_MOUSEMOTION:
                return Mouse(event.motion, (event.motion.state & SDL_BUTTON_LMASK) != 0, TouchPhase::Move);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (IsPaste(event.key)) Paste();
                return input.SetKey(KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelTouches();
                break;
            case SDL_MOUSEWHEEL: input.wheel += event.wheel.preciseY; break;
            case SDL_TEXTEDITING: input.composing = event.edit.text; break;
            case SDL_TEXTINPUT:
                input.typed += event.text.text;
                // The finished text takes the place of what was being composed.
                input.composing.clear();
                break;
            default: break;
        }
    }
};

/// In the window's units, from its top left.
SDL_Rect WindowRect(const Window& window, const Rect& screenRect) {
    const Vec2 unitsPerPixel = Vec2(window.Size()) / Vec2(window.PixelSize());
    // The top edge is max.y, as y runs up here. With two pixels to a unit and a window 600 units
    // high, pixels (100, 200) to (500, 300) become x 50, y 600 - 150 = 450, width 200 and height
    // 50.
    const glm::ivec2 corner = Vec2(screenRect.min.x, screenRect.max.y) * unitsPerPixel;
    const glm::ivec2 size = glm::max(screenRect.Size() * unitsPerPixel, Vec2(1));
    return {corner.x, window.Size().y - corner.y, size.x, size.y};
}

void OfferKeyboard(const Window& window, Input& input) {
    // Like the text input that it follows, it belongs to the whole process.
    static std::optional<SDL_Rect> offered;
    const bool isActive = SDL_IsTextInputActive() == SDL_TRUE;
    if (!input.textTarget) {
        if (!isActive) return;
        input.composing.clear();
        offered.reset();
        return SDL_StopTextInput();
    }
    const SDL_Rect place = WindowRect(window, *input.textTarget);
    const auto isSame = [&](const SDL_Rect& other) {
        return other.x == place.x && other.y == place.y && other.w == place.w && other.h == place.h;
    };
    // This runs each frame, so an unchanged place ends here. If text input was stopped elsewhere,
    // `isActive` is false and it starts again below.
    if (isActive && offered && isSame(*offered)) return;
    SDL_SetTextInputRect(&place);
    offered = place;
    if (isActive) return;
    input.composing.clear();
    SDL_StartTextInput();
}

}  // namespace

bool PumpEvents(const Window& window, Input& input) {
    // Comes before the events, because IsPaste asks whether text input is active.
    OfferKeyboard(window, input);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return false;
        Translator{window, input}.Translate(event);
    }
    return true;
}

}  // namespace engine
