#pragma once

#include <deque>
#include <string>

#include "engine/widgets/text.h"
#include "foundation/prelude.h"

namespace zorvi {

/// Types queued lines into a label a few characters a frame, keeping the last four.
class MessageManager : public Component {
public:
    static constexpr float MSG_WAIT_SEC = 0.01f;
    static constexpr int MAX_LINE_COUNT = 4;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    /// Starts over with `text`. Both answer about how many seconds it takes to type.
    float Message(std::string_view text);
    float AddMessage(std::string_view text);
    void ClearMessage();
    bool HasDrawMessage() const { return msgIndex < fullMessage.size() || !msgList.empty(); }

private:
    void TakeLine();
    void TypeCharacter();

    Ref<Text> textMessage;
    std::deque<std::string> msgList;
    std::string fullMessage;
    /// How many bytes of `fullMessage` the label shows.
    size_t msgIndex = 0;
    float timeElapsed = 0;
};

}  // namespace zorvi
