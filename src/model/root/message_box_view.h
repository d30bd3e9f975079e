#pragma once

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace zorvi {

enum class MessageBoxKind { Message, YesNo, InputText, FatalError };

/// Everything that one modal box shows and does.
struct MessageBoxContent {
    MessageBoxKind kind;
    std::string message;
    std::string title;      ///< Of the fatal box.
    std::string inputText;  ///< What the input field starts with.
    /// How many message boxes lie under this one. It sorts that much higher, and only box 0 dims the screen.
    int stackIndex = 0;

    /// The close, yes, OK or inquiry button. It hands over the input field's text, if the box has one.
    std::string acceptCaption;
    std::function<void(const std::string& input)> onAccept;
    /// The no or cancel button.
    std::string declineCaption;
    std::function<void()> onDecline;
};

/// Puts boxes on the screen. The user interface provides one to the world before the title scene loads.
class MessageBoxView {
public:
    virtual ~MessageBoxView() = default;

    /// Returns the box as a new root object; the caller destroys it to close the box.
    /// A fatal box has to open without looking up any text, since the language file may be what failed.
    virtual GameObject& Open(MessageBoxContent content) = 0;
};

}  // namespace zorvi
