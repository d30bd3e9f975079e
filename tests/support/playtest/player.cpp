/*
 * Finds widgets by the end of their path and works them by feeding touches, keys and text into the
 * world's input. Each input is followed by at least one frame, so the game has seen it when the
 * call returns. Taps, holds and drags all end in the Drag that takes a widget, which scrolls to it
 * and refuses one that is covered.
 */
#include "support/playtest/player.h"

#include <regex>

#include <fmt/format.h>

#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/text/line_breaks.h"
#include "engine/widgets/text/utf8.h"
#include "foundation/constants/paths.h"

namespace playtest {
namespace {

// Compares whole path segments from the right, climbing one parent for each: "Row/Button" fits
// "List/Row/Button" but not "List/BigRow/Button". Without a slash, `slash + 1` wraps to 0 and the
// whole name is compared.
bool PathEndsWith(const GameObject& object, std::string_view name) {
    const size_t slash = name.rfind('/');
    if (object.Name() != name.substr(slash + 1)) return false;
    return slash == name.npos || (object.Parent() && PathEndsWith(*object.Parent(), name.substr(0, slash)));
}

}  // namespace

// Colour tags are removed only from rich text, as plain text shows them as they are.
std::string ShownWords(Text& text) {
    static const std::regex tag("<color=#[0-9A-Fa-f]+>|</color>");
    static const std::regex keeping(EncodeUtf8({&KEEP_BEGIN, 1}) + "|" + EncodeUtf8({&KEEP_END, 1}));
    const std::string words = std::regex_replace(text.GetText(), keeping, "");
    return text.style.rich ? std::regex_replace(words, tag, "") : words;
}

GameObject* Player::Find(std::string_view name) {
    GameObject* topmost = nullptr;
    // The search goes on after a match, because the last one in the survey is the topmost.
    for (const auto& sighting : GetWidgets().Survey())
        if (PathEndsWith(*sighting.object, name)) topmost = sighting.object;
    return topmost;
}

GameObject& Player::Require(std::string_view name) {
    if (GameObject* widget = Find(name)) return *widget;
    throw Failure(fmt::format("{} is not visible", name));
}

bool Player::CanReach(std::string_view name) {
    GameObject* widget = Find(name);
    return widget && !GetWidgets().IsCovered(*widget);
}

std::string Player::Read(std::string_view name) {
    GameObject& widget = Require(name);
    if (auto* own = widget.Get<Text>()) return ShownWords(*own);
    std::string lines;
    for (Text* text : widget.GetAllInChildren<Text>())
        if (text->IsRunning()) lines += (lines.empty() ? "" : "\n") + ShownWords(*text);
    return lines;
}

void Player::Until(std::string_view name, float seconds) {
    if (!session.RunUntil([&] { return CanReach(name); }, seconds))
        throw Failure(fmt::format("{} is still {}", name, Find(name) ? "covered" : "not visible"));
}

// Only item icons are leafed for, and only while the grid can be reached; whatever is still
// missing fails in Require.
void Player::Drag(std::string_view name, Vec2 travel, float seconds, Vec2 offset) {
    if (name.starts_with(CO::PRIFIX_ITEM_LIST_BUTTON_NAME) && CanReach("ItemGrid")) LeafToItemIcon(name);
    Drag(Require(name), travel, seconds, offset);
}

void Player::LeafToItemIcon(std::string_view name) {
    auto& view = Require("ItemGrid").Require<ScrollView>();
    const float page = view.GetRect().Size().y;
    // The extra page makes sure the end of the list is visited: with pages of 500 and a range of
    // 1200, the offsets 0, 500 and 1000 are followed by 1500. The frame after each step lets the
    // icons for that place appear before Find looks again.
    for (float offset = 0; !Find(name) && offset < view.Range().y + page; offset += page) {
        view.SetOffset({0, offset});
        session.RunFrame();
    }
}

void Player::Drag(GameObject& widget, Vec2 travel, float seconds, Vec2 offset) {
    // Scrolling moves the widget, so it has to come before its place is read.
    Widgets::ScrollIntoView(widget);
    const Vec2 middle = RectTransform::Of(widget).ScreenRect().Center(), start = middle + offset * Scale();
    if (GetWidgets().IsCovered(widget)) {
        const GameObject* cover = GetWidgets().HitTest(middle);
        throw Failure(fmt::format("{} is covered by {}", widget.Path(), cover ? cover->Path() : "the screen's edge"));
    }
    Touch(TouchPhase::Down, start);
    // Half a second is 30 frames: Down, 29 moves and Up. The last move already covers the full
    // travel. A tap has no moves, and a single frame has none either, so the division by `frames -
    // 1` never meets zero.
    const auto frames = static_cast<float>(std::lround(seconds / Session::FRAME));
    for (int frame = 1; static_cast<float>(frame) < frames; ++frame)
        Touch(TouchPhase::Move, start + travel * Scale() * static_cast<float>(frame) / (frames - 1));
    Touch(TouchPhase::Up, start + travel * Scale());
}

void Player::Type(std::string_view text) {
    session.GetWorld().input.typed = text;
    session.RunFrame();
}

void Player::Compose(std::string_view text) {
    session.GetWorld().input.composing = text;
    session.RunFrame();
}

void Player::Press(Key key, float seconds) {
    session.GetWorld().input.SetKey(key, true);
    // Even a press of no length is held for one frame, or the game would never see the key down.
    session.Run(std::max(seconds, Session::FRAME));
    session.GetWorld().input.SetKey(key, false);
    session.RunFrame();
}

void Player::Touch(TouchPhase phase, Vec2 position) {
    session.GetWorld().input.touches.push_back({0, phase, position});
    session.RunFrame();
}

}  // namespace playtest
