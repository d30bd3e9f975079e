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
    /// OK refuses an empty text, and one that holds a separator of the backup record.
    void ShowInputTextBox(std::string msg, std::string inputFieldText, OnClickButtonOKEvent actOK, Action actCancel);
    /// Stays until the process ends.
    void ShowFatalErrorMessageBox(std::string title, std::string msg, Action actInquiry);

    /// The message that refuses a typed name, if it cannot be stored.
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
