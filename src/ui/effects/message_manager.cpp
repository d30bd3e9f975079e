/*
 * Types text into a label over time. Lines wait in msgList, move one by one to the end of
 * fullMessage, and are revealed there as msgIndex advances. OnUpdate turns the time that has
 * passed into a number of characters.
 */
#include "ui/effects/message_manager.h"

#include "engine/scene/fields.h"
#include "foundation/constants/colors.h"
#include "foundation/util/formatting.h"

namespace zorvi {
namespace {

// In UTF-8 every byte after a character's first has the form 10xxxxxx, so a character of three
// bytes counts once.
bool BeginsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

}  // namespace

void MessageManager::Describe(Fields& fields) {
    BIND(fields, textMessage);
}

void MessageManager::OnCreate() {
    textMessage->color = Color::FromRgb(CO::TEXT_COLOR_NOMAL);
    textMessage->SetText("");
}

void MessageManager::OnUpdate() {
    timeElapsed += DeltaTime();
    if (timeElapsed <= MSG_WAIT_SEC) return;
    // A frame of 0.033 seconds gives 3 characters. The time is reset before the check for text, or
    // an idle spell would pile up and type the next message in one burst.
    const auto characters = std::lrint(std::exchange(timeElapsed, 0) / MSG_WAIT_SEC);
    if (!HasDrawMessage()) return;
    if (!msgList.empty()) TakeLine();
    for (int typed = 0; typed < characters && msgIndex < fullMessage.size(); ++typed) TypeCharacter();
    textMessage->SetText(fullMessage.substr(0, msgIndex));
}

float MessageManager::Message(std::string_view text) {
    ClearMessage();
    return AddMessage(text);
}

float MessageManager::AddMessage(std::string_view text) {
    msgList.emplace_back();
    for (const char byte : text) {
        if (byte == '\n')
            msgList.emplace_back();
        else
            msgList.back() += byte;
    }
    // Line breaks count as characters too: "ab\nc" answers 0.04 seconds.
    return static_cast<float>(std::ranges::count_if(text, BeginsCharacter)) * MSG_WAIT_SEC;
}

void MessageManager::ClearMessage() {
    textMessage->SetText("");
    fullMessage.clear();
    msgList.clear();
    msgIndex = 0;
}

void MessageManager::TakeLine() {
    fullMessage += msgList.front() + '\n';
    msgList.pop_front();
    const size_t firstLineLength = fullMessage.find('\n') + 1;
    // The oldest line goes only once it is typed in full. Otherwise the unsigned msgIndex would
    // wrap below zero in the subtraction, which keeps it at the same character: with 6 bytes
    // removed, 10 becomes 4.
    if (ZorviUtil::GetLineCount(fullMessage) <= MAX_LINE_COUNT || firstLineLength > msgIndex) return;
    fullMessage.erase(0, firstLineLength);
    msgIndex -= firstLineLength;
}

// Steps over a whole character, so that the label is not given half of one.
void MessageManager::TypeCharacter() {
    ++msgIndex;
    while (msgIndex < fullMessage.size() && !BeginsCharacter(fullMessage[msgIndex])) ++msgIndex;
}

}  // namespace zorvi
