/*
 * PopupManager creates a message from the template for its place and hands it the text; from there
 * the message times its own fading and destruction. The manager's references exist only to limit
 * the stack at the top and to replace the message in the centre.
 */
#include "ui/common/popup_manager.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace zorvi {
namespace {

constexpr float FADE_IN_SEC = 0.12f;
constexpr float FADE_OUT_SEC = 0.3f;

}  // namespace

void PopupMessage::Describe(Fields& fields) {
    BIND(fields, textContent);
}

void PopupMessage::Popup(std::string text, float displaySec) {
    textContent->SetText(std::move(text));
    CanvasGroup& group = Object().Require<CanvasGroup>();
    group.alpha = 0;
    group.FadeTo(1, FADE_IN_SEC).InRealTime();
    // With the default 3 seconds, fading out starts at 2.7 and ends as the object is destroyed.
    After(displaySec - FADE_OUT_SEC, [&group] { group.FadeTo(0, FADE_OUT_SEC); });
    After(displaySec, [this] { Object().Destroy(); });
}

void PopupManager::Describe(Fields& fields) {
    FIELDS(fields, TemplatePopupMessageTop, TemplatePopupMessageCenter);
    BIND(fields, TransformDisplayPlacePopupMessageTop, TransformDisplayPlacePopupMessageCenter);
}

void PopupManager::Popup(std::string text, PopupType type, float displaySec) {
    switch (type) {
        case PopupType::MessageTop: return AddTopMessage().Popup(std::move(text), displaySec);
        case PopupType::MessageCenter: return ReplaceCenterMessage().Popup(std::move(text), displaySec);
    }
    // Reached only by a value outside the enum, since both cases return.
    throw std::runtime_error("Invalid popup message type");
}

PopupMessage& PopupManager::AddTopMessage() {
    // Messages that ended by themselves leave null references, which would otherwise count towards
    // the limit and be dereferenced below.
    std::erase_if(popupMessageTopObjList, [](const Ref<GameObject>& message) { return !message; });
    // Leaves at most three, so that the new message makes four at most.
    for (; popupMessageTopObjList.size() >= MAX_MESSAGE_DISPLAY_COUNT; popupMessageTopObjList.pop_front())
        popupMessageTopObjList.front()->Destroy();
    GameObject& message = GetWorld().Instantiate(TemplatePopupMessageTop, TransformDisplayPlacePopupMessageTop);
    popupMessageTopObjList.emplace_back(&message);
    return message.Require<PopupMessage>();
}

PopupMessage& PopupManager::ReplaceCenterMessage() {
    // Null before the first message and once the last one has gone by itself.
    if (popupMessageCenterObj) popupMessageCenterObj->Destroy();
    popupMessageCenterObj =
        &GetWorld().Instantiate(TemplatePopupMessageCenter, TransformDisplayPlacePopupMessageCenter);
    return popupMessageCenterObj->Require<PopupMessage>();
}

}  // namespace zorvi
