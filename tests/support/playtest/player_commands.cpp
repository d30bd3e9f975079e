/*
 * Gives scripts the player's hands and eyes: commands that act, commands that check the screen,
 * and commands that picture or describe it. Each is a function in the script's table that takes
 * its arguments from the left and passes them to the Player, the Session or the Renderer. A check
 * that does not hold throws a Failure, which ends the command.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <strings.h>

#include "engine/render/renderer.h"
#include "engine/widgets/text.h"
#include "support/playtest/script.h"
#include "support/playtest/wild_player.h"

namespace playtest {
namespace {

/// Trails are laid while frames are drawn, so the end of a wait is rehearsed for a shot that may follow.
constexpr float REHEARSED_SECONDS = 0.25f;

// Only the last 14 frames are rehearsed, those with less than a quarter of a second left: a wait
// of one second runs 46 plain frames first.
void Wait(Session& session, float seconds) {
    const auto frames = std::lround(seconds / Session::FRAME);
    for (auto left = frames; left > 0; --left) {
        session.RunFrame();
        if (static_cast<float>(left) * Session::FRAME < REHEARSED_SECONDS)
            session.GetWorld().Get<Renderer>().Rehearse();
    }
}

void Shoot(World& world, const std::string& file) {
    world.Get<Renderer>().Capture(world.screenSize).SavePng(file);
}

// Filming goes on after the command has returned, for every frame the session runs. A second
// `film` takes the place of the first, since there is one `afterFrame`. The function keeps its own
// copies of the period and prefix because it outlives this call.
void Film(Session& session, float interval, const std::string& prefix) {
    const long period = std::max(1L, std::lround(interval / Session::FRAME));
    session.afterFrame = [&session, period, prefix, frame = 0L]() mutable {
        // Frames left until the next picture, 0 when it is due. With an interval of 0.5 the period
        // is 30: frame 1 leaves 29, and frame 30 leaves 0 and saves number 001. The outer
        // remainder turns a full period into 0.
        const long left = (period - ++frame % period) % period;
        if (static_cast<float>(left) * Session::FRAME < REHEARSED_SECONDS)
            session.GetWorld().Get<Renderer>().Rehearse();
        if (left == 0) Shoot(session.GetWorld(), fmt::format("{}{:03}.png", prefix, frame / period));
    };
}

// Case does not matter, and the second spelling lets a script write "5" for a key named Digit5.
Key KeyNamed(const std::string& name) {
    for (const Key key : EnumValues<Key>())
        for (const std::string& spelling : {name, "Digit" + name})
            if (strcasecmp(std::string(EnumName(key)).c_str(), spelling.c_str()) == 0) return key;
    throw Failure(fmt::format("there is no key \"{}\"", name));
}

void Dump(Script& script) {
    auto widgets = nlohmann::ordered_json::array();
    for (const auto& [object, rect, tappable] : script.player.GetWidgets().Survey()) {
        Text* text = object->Get<Text>();
        // Dividing by the scale gives canvas units, the same that `tap` and `drag` take, as left,
        // bottom, width and height.
        const glm::ivec4 box = glm::round(Vec4(rect.min, rect.Size()) / script.player.Scale());
        widgets.push_back({{"path", object->Path()},
                           {"rect", {box.x, box.y, box.z, box.w}},
                           {"text", text ? ShownWords(*text) : ""},
                           {"tappable", tappable},
                           {"overflows", text && text->Overflows()}});
    }
    const nlohmann::ordered_json screen{{"scene", script.session.GetWorld().scenes.Current()}, {"widgets", widgets}};
    // The dump is a single line, so a reader can take it line by line. Broken UTF-8 is replaced,
    // where the default would throw.
    script.output << screen.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void RequireTextsFit(Player& player) {
    for (const auto& sighting : player.GetWidgets().Survey())
        if (Text* text = sighting.object->Get<Text>(); text && text->Overflows())
            throw Failure(fmt::format("\"{}\" overflows {}", text->GetText(), sighting.object->Path()));
}

// Looks only at the upper and lower edges, with one pixel of tolerance. On a screen 1920 high with
// a safe top of 0.94, a button may reach up to 1805.8.
void RequireButtonsClearOfNotch(Script& script) {
    const Vec2 screen = script.session.GetWorld().screenSize;
    const SafeArea safe = script.session.device.safeArea;
    for (const auto& [object, rect, tappable] : script.player.GetWidgets().Survey()) {
        // Anything taller than a third of the screen counts as a backdrop, which may run under the
        // notch.
        const bool isBackdrop = rect.Size().y > screen.y / 3;
        if (tappable && !isBackdrop &&
            (rect.max.y > safe.max.y * screen.y + 1 || rect.min.y < safe.min.y * screen.y - 1))
            throw Failure(object->Path() + " is outside the safe area");
    }
}

void AddActions(Script::Commands& commands, Session& session, Player& player) {
    commands["wait"] = [&](Arguments& words) { Wait(session, words.Next<float>()); };
    commands["tap"] = [&](Arguments& words) {
        // The name is read in a statement of its own because the order in which a call's arguments
        // are evaluated is not fixed. The two numbers may share braces, which do go from left to
        // right.
        const std::string name = words.Next();
        player.Tap(name, {words.NextOr(0.0f), words.NextOr(0.0f)});
    };
    commands["type"] = [&](Arguments& words) { player.Type(words.Rest()); };
    commands["compose"] = [&](Arguments& words) { player.Compose(words.Rest()); };
    commands["restart"] = [&](Arguments&) {
        session.Kill();
        // Starts the game again at once, instead of at the next command that needs it.
        session.GetWorld();
    };
    commands["until"] = [&](Arguments& words) {
        const std::string name = words.Next();
        player.Until(name, words.NextOr(30.0f));
    };
    commands["hold"] = [&](Arguments& words) {
        const std::string name = words.Next();
        player.Hold(name, words.Next<float>());
    };
    commands["drag"] = [&](Arguments& words) {
        const std::string name = words.Next();
        const Vec2 travel{words.Next<float>(), words.Next<float>()};
        player.Drag(name, travel, words.Next<float>());
    };
    commands["key"] = [&](Arguments& words) {
        const Key key = KeyNamed(words.Next());
        player.Press(key, words.NextOr(0.0f));
    };
}

void AddChecks(Script::Commands& commands, Player& player) {
    // Looks for the words anywhere in the text. With no words after the name it only demands that
    // the widget is visible.
    commands["expect"] = [&](Arguments& words) {
        const std::string name = words.Next();
        if (const std::string text = player.Read(name); text.find(words.Rest()) == text.npos)
            throw Failure(fmt::format("{} reads \"{}\"", name, text));
    };
    // A widget that is covered still counts as visible here, so it fails this check.
    commands["absent"] = [&](Arguments& words) {
        if (const GameObject* widget = player.Find(words.Next())) throw Failure(widget->Path() + " is visible");
    };
    commands["covered"] = [&](Arguments& words) {
        if (GameObject& widget = player.Require(words.Next()); !player.GetWidgets().IsCovered(widget))
            throw Failure(widget.Path() + " is not covered");
    };
}

}  // namespace

void AddPlayerCommands(Script& script) {
    AddActions(script.commands, script.session, script.player);
    AddChecks(script.commands, script.player);
    script.commands["wild"] = [&](Arguments& words) {
        // A new wild player is made from the session's seed for each command; it does not carry on
        // from an earlier one.
        WildPlayer player(script.session, script.session.options.seed);
        player.Play(words.Next<int>());
        script.output << fmt::format("wild play met {}\n", fmt::join(player.Screens(), " "));
    };
    script.commands["dump"] = [&](Arguments&) { Dump(script); };
    script.commands["fits"] = [&](Arguments&) {
        RequireTextsFit(script.player);
        RequireButtonsClearOfNotch(script);
    };
    script.commands["shot"] = [&](Arguments& words) { Shoot(script.session.GetWorld(), words.Rest()); };
    script.commands["film"] = [&](Arguments& words) {
        // The interval must be taken first, as Rest leaves nothing. Rest also lets the prefix
        // contain blanks.
        const auto interval = words.Next<float>();
        Film(script.session, interval, words.Rest());
    };
}

}  // namespace playtest
