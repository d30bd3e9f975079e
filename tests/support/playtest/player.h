#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/text.h"
#include "engine/widgets/widgets.h"
#include "support/playtest/session.h"

namespace playtest {

/// The words as they are read, without the tags that colour them or the marks that keep them together.
std::string ShownWords(Text& text);

/// Eyes and a finger. A widget is named by the end of its path, and of several the topmost counts.
/// What cannot be done throws a Failure.
class Player {
public:
    explicit Player(Session& session) : session(session) {}

    /// Null when no such widget is visible.
    GameObject* Find(std::string_view name);
    GameObject& Require(std::string_view name);
    /// Visible and uncovered.
    bool CanReach(std::string_view name);
    /// The widget's own text, or those of the visible texts inside it, a line each.
    std::string Read(std::string_view name);

    void Until(std::string_view name, float seconds = 30);
    /// `offset` is from the widget's centre, in canvas units with y up.
    void Tap(std::string_view name, Vec2 offset = Vec2(0)) { Drag(name, {0, 0}, 0, offset); }
    void Tap(GameObject& widget) { Drag(widget, {0, 0}, 0); }
    void Hold(std::string_view name, float seconds) { Drag(name, {0, 0}, seconds); }
    /// From the widget's centre, or `offset` from there, by `travel`; both in canvas units with y up.
    void Drag(std::string_view name, Vec2 travel, float seconds, Vec2 offset = Vec2(0));
    void Drag(GameObject& widget, Vec2 travel, float seconds, Vec2 offset = Vec2(0));

    void Type(std::string_view text);
    /// What an input method shows before it commits it; nothing when empty.
    void Compose(std::string_view text);
    void Press(Key key, float seconds = 0);

    /// Pixels to the canvas unit.
    float Scale() { return Canvas::ScaleFactorFor(session.GetWorld().screenSize); }
    Widgets& GetWidgets() { return session.GetWorld().Get<Widgets>(); }

private:
    /// A long item list has icons only near its view, so one that is missing is looked for page by page.
    void LeafToItemIcon(std::string_view name);
    void Touch(TouchPhase phase, Vec2 position);

    Session& session;
};

}  // namespace playtest
