#pragma once

#include "engine/scene/world.h"
#include "foundation/text/text_manager.h"
#include "model/root/message_box_view.h"

namespace zorvi {

/// The modal boxes that every scene can open. A box belongs to the scene in which it was opened; when that
/// ends, the box goes without running any action. Every action may be empty.
class MessageBoxes {
public:
    using Action = std::function<void()>;
    using OnClickButtonOKEvent = std::function<void(const std::string& text)>;

    explicit MessageBoxes(World& world) : world(world) {}

    /// Message boxes stack; a close button closes the top one.
    GameObject& ShowMessageBox(std::string msg, Action actClose);
    /// There is one question box and one input box at a time; a second takes the place of the first.
    void ShowMessageBoxYesNo(std::string msg, Action actYes, Action actNo);
    /// OK refuses the text that ProblemWithInput() refuses, and passes any other exactly as it stands.
    void ShowInputTextBox(std::string msg, std::string inputFieldText, OnClickButtonOKEvent actOK, Action actCancel);
    /// Stays until the process ends.
    /// Its caption comes from `language`, which may hold no texts.
    void ShowFatalErrorMessageBox(std::string title, std::string msg, Action actInquiry, const TextManager& language);

    /// The message that refuses a name, typed or read, if it cannot be stored or shown as it is. A text that shows
    /// nothing (empty, or only spaces, zero-width characters, joiners...) has not been put in. One that is not
    /// well-formed UTF-8, or holds a separator of the backup record, a control, a line or paragraph separator or a
    /// control of direction holds a character that cannot be used.
    static std::optional<KEY> ProblemWithInput(std::string_view text);

private:
    struct OpenBox {
        Ref<GameObject> canvas;
        Action actClose;
    };

    void ForgetDeadBoxes();
    void OnClickMessageBoxCloseButton();
    void OnClickInputTextBoxOKButton(const std::string& text, const OnClickButtonOKEvent& actOK);

    World& world;
    std::vector<OpenBox> canvasList;
    Ref<GameObject> canvasMessageBoxYesNo, canvasInputTextBox;
};

}  // namespace zorvi
