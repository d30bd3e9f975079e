#pragma once

#include <string>

#include "engine/widgets/controls/control.h"
#include "engine/widgets/text.h"

namespace engine {

/// One line of typed text. A tap gives it the keyboard; Return, Escape or a touch elsewhere takes that away.
class InputField final : public Control {
public:
    InputField();

    void Describe(Fields& fields) override;
    void OnEnable() override { Show(); }
    void OnUpdate() override;
    void OnDisable() override;

    /// UTF-8, without what the input method is still composing.
    const std::string& GetText() const { return text; }
    /// Drops control characters and whatever exceeds the limit. The listeners hear of a change.
    void SetText(std::string_view value);

    void Focus();
    void Unfocus();

    Listeners<const std::string&> onValueChanged;
    /// In characters; 0 is no limit.
    int characterLimit = 0;
    /// Shown while the field is empty.
    Ref<Text> placeholder;

private:
    void Activate() override { Focus(); }
    void ReadKeys();
    bool WasTouchedElsewhere() const;
    void Show();

    std::string text;
    Ref<Text> label;
    bool focused = false;
};

}  // namespace engine
