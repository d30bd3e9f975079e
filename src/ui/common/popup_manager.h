#pragma once

#include <deque>

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "foundation/prelude.h"

namespace zorvi {

enum class PopupType { MessageTop, MessageCenter };

/// One passing message. It fades in, and out again as its time ends.
class PopupMessage : public Component {
public:
    void Describe(Fields& fields) override;
    /// Destroys its object after that much game time.
    void Popup(std::string text, float displaySec);

private:
    Ref<Text> textContent;
};

/// Messages that take no touch and go by themselves. A scene's is its object "PopupManager".
class PopupManager : public Component {
public:
    static constexpr float MESSAGE_DISPLAY_SEC = 3.0f;
    static constexpr size_t MAX_MESSAGE_DISPLAY_COUNT = 4;

    void Describe(Fields& fields) override;

    /// A centre message replaces the one before it. Top messages stack, and the oldest makes room.
    void Popup(std::string text, PopupType type, float displaySec = MESSAGE_DISPLAY_SEC);

private:
    PopupMessage& AddTopMessage();
    PopupMessage& ReplaceCenterMessage();

    std::string TemplatePopupMessageTop, TemplatePopupMessageCenter;
    Ref<GameObject> TransformDisplayPlacePopupMessageTop, TransformDisplayPlacePopupMessageCenter;
    /// Oldest first.
    std::deque<Ref<GameObject>> popupMessageTopObjList;
    Ref<GameObject> popupMessageCenterObj;
};

}  // namespace zorvi
