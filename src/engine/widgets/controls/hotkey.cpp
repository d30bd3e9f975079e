/*
 * Turns key presses into touches at the centre of the widget, so they take the same path as a
 * finger. Each update sends Down before it looks for a release, so a key pressed and let go within
 * one frame still yields both.
 */
#include "engine/widgets/controls/hotkey.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/widgets/widgets.h"

namespace engine {

void Hotkey::Describe(Fields& fields) {
    FIELDS(fields, keys);
}

void Hotkey::OnUpdate() {
    Input& input = GetWorld().input;
    const auto isMine = [&](Key key) { return input.WasPressed(key) && std::ranges::count(keys, key) > 0; };
    const bool pressed = std::ranges::any_of(input.keystrokes, isMine);
    if (pressed && !isDown && !input.textTarget && !GetWorld().Get<Widgets>().IsCovered(Object())) {
        std::erase_if(input.keystrokes, isMine);  // Or it would press whatever this press uncovers, too.
        Send(TouchPhase::Down);
    }
    if (std::ranges::none_of(keys, [&input](Key key) { return input.IsHeld(key); })) Send(TouchPhase::Up);
}

void Hotkey::Send(TouchPhase phase) {
    // Up and Cancel count only after a Down, which lets OnUpdate and OnDisable send them freely.
    if (phase != TouchPhase::Down && !isDown) return;
    isDown = phase == TouchPhase::Down;
    // Object 7 gets finger -1007.
    const int finger = -1000 - static_cast<int>(Object().Id());  // No real finger has such a number.
    GetWorld().Get<Widgets>().Touch({finger, phase, GetRect().ScreenRect().Center()});
}

}  // namespace engine
