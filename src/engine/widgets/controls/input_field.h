#pragma once

#include <string>

#include "engine/platform/input.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/text.h"

namespace engine {

/// One line of typed text, edited at a blinking caret. A tap gives it the keyboard and puts the caret between the
/// letters nearest to it; Return, Escape or a touch elsewhere takes the keyboard away. The caret moves by whole
/// characters.
class InputField final : public Control {
public:
    InputField();

    void Describe(Fields& fields) override;
    void OnEnable() override { Show(); }
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;

    /// Well-formed UTF-8 without controls, and without what the input method is still composing. Whatever is typed,
    /// pasted or set, its malformed sequences and its controls are dropped on the way in.
    const std::string& GetText() const { return text; }
    /// Drops whatever exceeds the limit too, and puts the caret at the end. The listeners hear of a change.
    void SetText(std::string_view value);
    /// How many characters stand before the caret.
    size_t Caret() const { return caret; }

    void Focus();
    void Unfocus();

    Listeners<const std::string&> onValueChanged;
    /// In characters; 0 is no limit. Typing into a full field adds nothing.
    int characterLimit = 0;
    /// Fitted to the width of its words and anchored at the left of its parent, which it scrolls in: a mask.
    Ref<Text> label;
    /// Shown while the field is empty.
    Ref<Text> placeholder;

private:
    void Activate() override;
    void ReadKeys();
    void Press(Key key);
    void Insert(std::string_view typed);
    void Erase(size_t letter);
    /// The listeners hear of a change.
    void Edit(const std::u32string& codes, size_t newCaret);
    void MoveCaret(size_t letter);
    size_t CaretNearest(Vec2 screenPoint);
    bool WasTouchedElsewhere() const;
    void Show();
    /// Moves the label so that the place before `letter` can be seen.
    void ScrollTo(size_t letter);

    std::string text;
    size_t caret = 0;
    /// When the caret last moved, in real seconds: it shows at once, then blinks.
    double blinkStart = 0;
    /// How far the words are moved left, in canvas units.
    float scroll = 0;
    Vec2 pressedAt{0};
    bool focused = false;
};

}  // namespace engine
