/*
 * Builds a message box from its content. LayoutOf names the template and the children to look for,
 * Open creates the box and fills in its texts, and Wire connects the buttons to the answers. The
 * caller gets the new box back.
 */
#include "ui/dialogs/message_box_canvases.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/input_field.h"

namespace zorvi {
namespace {

// Names of a template and of its children. A null declineButton marks a box with a single answer,
// for which Open leaves onDecline unused.
struct BoxLayout {
    const char *templateName, *message, *acceptButton, *declineButton;
};

BoxLayout LayoutOf(MessageBoxKind kind) {
    switch (kind) {
        case MessageBoxKind::Message: return {"CanvasMessageBox", "TextMessage", "ButtonClose", nullptr};
        case MessageBoxKind::YesNo: return {"CanvasMessageBoxYesNo", "TextMessage", "ButtonYes", "ButtonNo"};
        case MessageBoxKind::InputText: return {"CanvasInputTextBox", "TextMessage", "ButtonOK", "ButtonCancel"};
        // Leaves the switch so that the return below also serves a value outside the enum.
        case MessageBoxKind::FatalError: break;
    }
    return {"CanvasFatalErrorMessageBox", "TextContents", "ButtonInquiry", nullptr};
}

template <class T>
T& PartOf(GameObject& box, std::string_view name) {
    return Ref<GameObject>(box.FindDescendant(name))->Require<T>();
}

void Wire(GameObject& box, const char* name, const std::string& caption, std::function<void()> action) {
    auto& button = PartOf<Button>(box, name);
    // An empty caption keeps the text that the template brings along.
    if (!caption.empty()) button.Caption().SetText(caption);
    // A box that has been answered stays until the end of the frame; a second finger must not answer it again.
    button.onClick.Add([&box, action = std::move(action)] {
        if (!box.IsDoomed()) action();
    });
}

}  // namespace

GameObject& MessageBoxCanvases::Open(MessageBoxContent content) {
    const BoxLayout layout = LayoutOf(content.kind);
    GameObject& box = world.Instantiate(fmt::format("Prefabs/MessageBoxes/{}", layout.templateName));
    // The index is added to the template's own order, so index 2 lies two steps above index 0.
    // From index 1 upwards ImageBG becomes transparent, so that backgrounds do not pile up.
    box.Require<Canvas>().sortingOrder += content.stackIndex;
    if (content.stackIndex > 0) PartOf<Image>(box, "ImageBG").color.a = 0;

    PartOf<Text>(box, layout.message).SetText(content.message);
    if (content.kind == MessageBoxKind::FatalError) PartOf<Text>(box, "TextTitle").SetText(content.title);
    InputField* field = box.GetInChildren<InputField>();
    if (field) field->SetText(content.inputText);

    Wire(box, layout.acceptButton, content.acceptCaption,
         [field, accept = std::move(content.onAccept)] { accept(field ? field->GetText() : ""); });
    if (layout.declineButton) Wire(box, layout.declineButton, content.declineCaption, std::move(content.onDecline));
    return box;
}

}  // namespace zorvi
