#include "engine/widgets/controls/input_field.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/widgets/text/utf8.h"
#include "engine/widgets/widgets.h"

namespace engine {

InputField::InputField() {
    pressedScale = 1;
}

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    FIELDS(fields, text, characterLimit, label, placeholder);
}

void InputField::OnUpdate() {
    if (!focused) return;
    ReadKeys();
    if (!interactable || WasTouchedElsewhere()) Unfocus();
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void InputField::SetText(std::string_view value) {
    std::u32string codes = DecodeUtf8(value);
    std::erase_if(codes, [](char32_t code) { return code < U' ' || code == U'\x7F'; });
    if (characterLimit > 0) codes = codes.substr(0, static_cast<size_t>(characterLimit));
    const std::string before = std::exchange(text, EncodeUtf8(codes));
    Show();
    if (text != before) onValueChanged(text);
}

void InputField::Focus() {
    if (auto* other = dynamic_cast<InputField*>(GetWorld().Get<Widgets>().keyboardOwner.Get())) other->Unfocus();
    GetWorld().Get<Widgets>().keyboardOwner = *this;
    GetWorld().input.textTarget = GetRect().ScreenRect();
    focused = true;
}

void InputField::Unfocus() {
    if (!std::exchange(focused, false)) return;
    GetWorld().Get<Widgets>().keyboardOwner = nullptr;
    GetWorld().input.textTarget.reset();
    Show();
}

void InputField::ReadKeys() {
    Input& input = GetWorld().input;
    if (!input.typed.empty()) SetText(text + input.typed);
    if (!input.composing.empty()) return;  // The input method has the keys.
    // Taken out of the input, or the Escape that ends the typing would go on to close the dialog.
    for (const Key key : std::exchange(input.keystrokes, {})) {
        if (key == Key::Backspace && !text.empty()) {
            std::u32string codes = DecodeUtf8(text);
            codes.pop_back();
            SetText(EncodeUtf8(codes));
        }
        if (key == Key::Return || key == Key::Escape) Unfocus();
    }
}

bool InputField::WasTouchedElsewhere() const {
    return std::ranges::any_of(GetWorld().input.touches, [this](const TouchEvent& touch) {
        return touch.phase == TouchPhase::Down && !GetRect().ContainsScreenPoint(touch.position);
    });
}

void InputField::Show() {
    const std::string shown = focused ? text + GetWorld().input.composing : text;
    if (placeholder) placeholder->SetEnabled(shown.empty() && !focused);
    if (!label) return;
    label->SetText(shown);
    label->showsCaret = focused && std::fmod(GetWorld().time.realNow, 1.0) < 0.6;
}

}  // namespace engine
