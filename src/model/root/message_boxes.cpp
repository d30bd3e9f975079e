/*
 * Opens modal boxes through the world's MessageBoxView and ties their buttons to the callers'
 * actions. Message boxes form a stack in canvasList, while the question box and the input box each
 * have one slot that OpenSingle() refills. Where a button closes a box, it does so before running
 * the action, so the action may open another. The fatal box stays open after its click and is
 * tracked in neither place. Accept callbacks of the other boxes hold `this`, so this object has to
 * outlive their use.
 */
#include "model/root/message_boxes.h"

#include "engine/widgets/text/code_points.h"
#include "engine/widgets/text/utf8.h"
#include "foundation/co.h"
#include "foundation/text/text_manager.h"
#include "model/event.h"

namespace zorvi {
namespace {

// A doomed box counts as closed even while the reference still resolves, so a second click finds
// nothing to close.
bool IsOpen(const Ref<GameObject>& box) {
    return box && !box->IsDoomed();
}

/// False when the box had gone already.
bool Close(const Ref<GameObject>& box) {
    if (!IsOpen(box)) return false;
    box->Destroy();
    return true;
}

/// Opens a box in place of the one in `slot`. Its buttons work only while this very box is open, and declining
/// closes it.
void OpenSingle(World& world, Ref<GameObject>& slot, MessageBoxContent content) {
    // The callbacks go into the content before the box exists, so they share a reference that is
    // filled once Open() returns.
    const auto self = std::make_shared<Ref<GameObject>>();
    content.onAccept = [self, accept = std::move(content.onAccept)](const std::string& input) {
        if (IsOpen(*self)) accept(input);
    };
    content.onDecline = [self, decline = std::move(content.onDecline)] {
        if (Close(*self)) Raise(decline);
    };
    // Closing the old box runs neither of its actions. Its callbacks then see their own box gone,
    // so a late click cannot act on the new one.
    Close(slot);
    slot = *self = world.Get<MessageBoxView>().Open(std::move(content));
}

auto IgnoringInput(MessageBoxes::Action action) {
    return [action = std::move(action)](const std::string&) { Raise(action); };
}

}  // namespace

GameObject& MessageBoxes::ShowMessageBox(std::string msg, Action actClose) {
    // Boxes that went with their scene would otherwise inflate stackIndex. With two still open,
    // the new one gets 2.
    ForgetDeadBoxes();
    GameObject& canvas = world.Get<MessageBoxView>().Open({
        .kind = MessageBoxKind::Message,
        .message = std::move(msg),
        .stackIndex = static_cast<int>(canvasList.size()),
        .acceptCaption = world.Get<TextManager>().Get(KEY::CAPTION_CLOSE),
        .onAccept = IgnoringInput([this] { OnClickMessageBoxCloseButton(); }),
    });
    canvasList.push_back({canvas, std::move(actClose)});
    return canvas;
}

void MessageBoxes::ForgetDeadBoxes() {
    std::erase_if(canvasList, [](const OpenBox& box) { return !IsOpen(box.canvas); });
}

// Closes the top box of the stack, whichever box the click came from.
void MessageBoxes::OnClickMessageBoxCloseButton() {
    ForgetDeadBoxes();
    if (canvasList.empty()) return;
    // Off the stack first, so that a box which the action opens takes its place and dims the screen in turn.
    const OpenBox top = std::move(canvasList.back());
    canvasList.pop_back();
    Close(top.canvas);
    Raise(top.actClose);
}

void MessageBoxes::ShowMessageBoxYesNo(std::string msg, Action actYes, Action actNo) {
    const TextManager& texts = world.Get<TextManager>();
    OpenSingle(world, canvasMessageBoxYesNo,
               {
                   .kind = MessageBoxKind::YesNo,
                   .message = std::move(msg),
                   .acceptCaption = texts.Get(KEY::CAPTION_YES),
                   .onAccept = IgnoringInput([this, actYes = std::move(actYes)] {
                       if (Close(canvasMessageBoxYesNo)) Raise(actYes);
                   }),
                   .declineCaption = texts.Get(KEY::CAPTION_NO),
                   .onDecline = std::move(actNo),
               });
}

void MessageBoxes::ShowInputTextBox(std::string msg, std::string inputFieldText, OnClickButtonOKEvent actOK,
                                    Action actCancel) {
    const TextManager& texts = world.Get<TextManager>();
    OpenSingle(world, canvasInputTextBox,
               {
                   .kind = MessageBoxKind::InputText,
                   .message = std::move(msg),
                   .inputText = std::move(inputFieldText),
                   .acceptCaption = texts.Get(KEY::CAPTION_OK),
                   .onAccept = [this, actOK = std::move(actOK)](
                                   const std::string& text) { OnClickInputTextBoxOKButton(text, actOK); },
                   .declineCaption = texts.Get(KEY::CAPTION_CANCEL),
                   .onDecline = std::move(actCancel),
               });
}

void MessageBoxes::OnClickInputTextBoxOKButton(const std::string& text, const OnClickButtonOKEvent& actOK) {
    // A refusal leaves the input box open beneath the message, so the player can correct the text.
    if (const std::optional<KEY> problem = ProblemWithInput(text))
        ShowMessageBox(world.Get<TextManager>().Get(*problem), {});
    else if (Close(canvasInputTextBox))
        Raise(actOK, text);
}

std::optional<KEY> MessageBoxes::ProblemWithInput(std::string_view text) {
    // The separators of the backup record would break it; the others would show a name other than the one stored.
    const auto cannotBeUsed = [](char32_t code) {
        return code == CO::BACKUP_DATA_SEPARATOR || code == CO::BACKUP_CONTENT_SEPARATOR || IsControl(code) ||
               IsLayoutControl(code);
    };
    // Unusable characters are tested before blankness, so a lone control character gets the first
    // message. An empty text has no code to object to and, as all_of holds for an empty range, is
    // reported as not put in.
    const std::u32string codes = DecodeUtf8(text);
    if (!IsUtf8(text) || std::ranges::any_of(codes, cannotBeUsed))
        return KEY::MSG_TEMPLATE_ERROR_CONTAINS_CHAR_OF_CAN_NOT_USE;
    if (std::ranges::all_of(codes, IsBlank)) return KEY::MSG_TEMPLATE_ERROR_NOT_INPUT_TEXT;
    return std::nullopt;
}

void MessageBoxes::ShowFatalErrorMessageBox(std::string title, std::string msg, Action actInquiry,
                                            const TextManager& language) {
    const TextManager::Dictionary& texts = language.All();
    // Searched with find(), so a missing key gives the built-in caption and the box opens even
    // when no language file was loaded.
    const auto caption = texts.find("CAPTION_INQUERY");
    GameObject& canvas = world.Get<MessageBoxView>().Open({
        .kind = MessageBoxKind::FatalError,
        .message = std::move(msg),
        .title = std::move(title),
        .acceptCaption = caption != texts.end() ? caption->second : "Contact us",
        .onAccept = IgnoringInput(std::move(actInquiry)),
    });
    canvas.KeepAcrossScenes();
}

}  // namespace zorvi
