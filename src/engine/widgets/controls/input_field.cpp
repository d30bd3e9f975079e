/*
 * Edits text at a caret while the field has the focus. The text is stored as UTF-8, but the caret
 * and the character limit count code points, so each edit decodes, changes and encodes again.
 * Edits run through Edit and MoveCaret to Show, which rebuilds the label, scrolls it and tells the
 * input where typing goes. Widgets::keyboardOwner keeps the focus to one field at a time.
 */
#include "engine/widgets/controls/input_field.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/widgets/text/code_points.h"
#include "engine/widgets/text/utf8.h"
#include "engine/widgets/widgets.h"

namespace engine {
namespace {

constexpr double BLINK_PERIOD = 1, BLINK_SHOWN = 0.6;  ///< In real seconds.

/// Without its malformed sequences and its controls.
std::u32string Printable(std::string_view text) {
    std::u32string codes = DecodeUtf8(text, Malformed::Dropped);
    std::erase_if(codes, IsControl);
    return codes;
}

}  // namespace

InputField::InputField() {
    pressedScale = 1;
}

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    FIELDS(fields, text, characterLimit, label, placeholder);
    // The loaded text is cleaned before the caret is set to its end, so that the caret counts only
    // letters that remain.
    const std::u32string codes = Printable(text);
    text = EncodeUtf8(codes);
    caret = codes.size();
}

void InputField::OnUpdate() {
    if (!focused) return;
    // Keys come before the check for losing focus, so what was typed in the same frame as a touch
    // elsewhere still goes in. Show then runs each frame to keep the blinking and the composed
    // text current.
    ReadKeys();
    if (!interactable || WasTouchedElsewhere()) Unfocus();
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    pressedAt = event.position;
}

void InputField::SetText(std::string_view value) {
    std::u32string codes = Printable(value);
    // The min keeps resize from padding a shorter text with null characters. A limit of 0 or less
    // means none.
    if (characterLimit > 0) codes.resize(std::min(codes.size(), static_cast<size_t>(characterLimit)));
    Edit(codes, codes.size());
}

void InputField::Focus() {
    Widgets& widgets = GetWorld().Get<Widgets>();
    // The other field must let go first: its Unfocus clears keyboardOwner, which would wipe out
    // this field's claim if it ran later.
    if (auto* other = dynamic_cast<InputField*>(widgets.keyboardOwner.Get()); other && other != this) other->Unfocus();
    widgets.keyboardOwner = *this;
    focused = true;
    MoveCaret(caret);
}

void InputField::Unfocus() {
    // Without this early return, disabling a field that has no focus would take the keyboard from
    // the one that has it.
    if (!std::exchange(focused, false)) return;
    GetWorld().Get<Widgets>().keyboardOwner = nullptr;
    GetWorld().input.textTarget.reset();
    Show();
}

void InputField::Activate() {
    Focus();
    // Uses the place where the finger went down, not where it was lifted.
    if (label) MoveCaret(CaretNearest(pressedAt));
}

void InputField::ReadKeys() {
    Input& input = GetWorld().input;
    // Typed text goes in ahead of the frame's keystrokes, so a Backspace in the same frame erases
    // from the new text.
    if (!input.typed.empty()) Insert(input.typed);
    if (!input.composing.empty()) return;  // The input method has the keys.
    // Taken out of the input, or the Escape that ends the typing would go on to close the dialog. The Return that
    // ends it goes on, to press the button that takes it, such as a box's OK.
    const std::vector<Key> keys = std::exchange(input.keystrokes, {});
    for (const Key key : keys) Press(key);
    if (!focused && std::ranges::count(keys, Key::Return) > 0) input.keystrokes.push_back(Key::Return);
}

void InputField::Press(Key key) {
    const size_t length = DecodeUtf8(text).size();
    switch (key) {
        case Key::Backspace:
            if (caret > 0) Erase(caret - 1);
            break;
        case Key::Delete:
            if (caret < length) Erase(caret);
            break;
        case Key::Left: MoveCaret(caret > 0 ? caret - 1 : 0); break;
        case Key::Right: MoveCaret(std::min(caret + 1, length)); break;
        case Key::Home: MoveCaret(0); break;
        case Key::End: MoveCaret(length); break;
        case Key::Return:
        case Key::Escape: Unfocus(); break;
        default: break;
    }
}

void InputField::Insert(std::string_view typed) {
    std::u32string codes = DecodeUtf8(text), added = Printable(typed);
    if (characterLimit > 0) {
        const size_t limit = static_cast<size_t>(characterLimit);
        // With a limit of 10 and 8 letters present, 2 of 5 typed letters are kept. The inner min
        // makes the room 0 when the text is already over the limit, where the unsigned subtraction
        // would wrap.
        added.resize(std::min(added.size(), limit - std::min(codes.size(), limit)));
    }
    codes.insert(caret, added);
    Edit(codes, caret + added.size());
}

void InputField::Erase(size_t letter) {
    std::u32string codes = DecodeUtf8(text);
    codes.erase(letter, 1);
    // Backspace passes the letter before the caret and Delete the one after it; either way the
    // caret ends up where the letter was.
    Edit(codes, letter);
}

void InputField::Edit(const std::u32string& codes, size_t newCaret) {
    // The text is replaced before the caret moves, because MoveCaret shows both. Listeners come
    // last and only hear of a real difference, so setting the same text again is silent.
    const std::string before = std::exchange(text, EncodeUtf8(codes));
    MoveCaret(newCaret);
    if (text != before) onValueChanged(text);
}

void InputField::MoveCaret(size_t letter) {
    caret = letter;
    // Restarting the blink keeps the caret lit right after it moves, for the first 0.6 of each
    // second.
    blinkStart = GetWorld().time.realNow;
    Show();
}

size_t InputField::CaretNearest(Vec2 screenPoint) {
    const size_t shown = label->NearestCaret(label->GetRect().ScreenToLocal(screenPoint));
    // A tap inside what the input method is composing puts the caret before that.
    const size_t composed = focused ? DecodeUtf8(GetWorld().input.composing).size() : 0;
    // The label also contains the composed letters, which the text does not. With the caret at 3
    // and 4 letters composed, a tap at 5 gives 5 - 2 = 3, and one at 9 gives 9 - 4 = 5.
    return shown <= caret ? shown : shown - std::min(shown - caret, composed);
}

bool InputField::WasTouchedElsewhere() const {
    return std::ranges::any_of(GetWorld().input.touches, [this](const TouchEvent& touch) {
        return touch.phase == TouchPhase::Down && !GetRect().ContainsScreenPoint(touch.position);
    });
}

void InputField::Show() {
    std::u32string shown = DecodeUtf8(text);
    const std::u32string composing = focused ? DecodeUtf8(GetWorld().input.composing) : U"";
    // The caret must not exceed the number of code points in the text, or insert throws.
    shown.insert(caret, composing);
    if (placeholder) placeholder->SetEnabled(shown.empty() && !focused);
    if (!label) return;
    label->SetText(EncodeUtf8(shown));
    const size_t shownCaret = caret + composing.size();
    const bool isLit = std::fmod(GetWorld().time.realNow - blinkStart, BLINK_PERIOD) < BLINK_SHOWN;
    label->caret = focused && isLit ? std::optional(shownCaret) : std::nullopt;
    label->underline = composing.empty() ? std::nullopt : std::optional(std::pair(caret, shownCaret));
    // Without focus the field goes back to showing the start of its text. Scrolling comes before
    // the caret's place on the screen is taken below, since it moves the label.
    ScrollTo(focused ? shownCaret : 0);
    // An input method shows what it offers by where the typing goes in.
    if (focused) GetWorld().input.textTarget = label->GetRect().Locate().toScreen.Bounds(label->CaretRect(caret));
}

void InputField::ScrollTo(size_t letter) {
    RectTransform& words = label->GetRect();
    const Rect box = words.LocalRect(), bar = label->CaretRect(letter);
    // From the left of the first caret, which may stand a little before the words, to the right of the last.
    const float origin = std::min(label->CaretRect(0).min.x, box.min.x);
    const float length = std::max(box.max.x, label->CaretRect(SIZE_MAX).max.x) - origin;
    const float view = RectTransform::Of(*label->Object().Parent()).Size().x;
    // Words that fit are aligned: 120 wide in a view of 200, centred, they start at 40.
    float place = (view - length) * label->style.alignment.x;  // Of the origin, in the view.
    if (length <= view) {
        scroll = 0;
    } else {
        // Moves only as far as it takes to show the whole caret bar. With a view of 200, scroll 0
        // and a bar from 250 to 252, the scroll becomes 52. The view must be at least as wide as
        // the bar, as clamp needs its bounds in order.
        scroll = std::clamp(scroll, bar.max.x - origin - view, bar.min.x - origin);
        // After letters are erased, this pulls the words back so that no gap opens at their end.
        scroll = std::clamp(scroll, 0.0f, length - view);
        place = -scroll;
    }
    // If the first caret stands 2 before the box, the box moves 2 further right, which keeps that
    // caret in view.
    words.SetAnchoredPosition({place + box.min.x - origin, words.AnchoredPosition().y});
}

}  // namespace engine
