/*
 * Plays a fixed tour through the game in one session and reports the longest frame of each named
 * part. The steps of TOUR run as script commands, while FrameWatch, a system in the session's
 * world, draws each frame and keeps the longest since its last Reset. The order of the steps
 * matters, since each starts from where the one before has left the game.
 */
#include <sstream>

#include "engine/audio/audio.h"
#include "screen.h"
#include "support/playtest/script.h"

namespace bench {
namespace {

using namespace playtest;

/// Something a player does for the first time since the start. Steps without a name only lead to the next.
struct Step {
    // May repeat: the eleven town steps share one figure, the worst among them.
    std::string_view name;
    std::vector<std::string_view> commands;
};

const Step TOUR[] = {
    {"", {"wait 0.1"}},
    {"title", {"tap TextTapToStart", "tap ButtonSelectCharacter_0", "wait 0.1"}},
    {"", {"tap InputFieldNewCharacterName", "type Ash", "tap ButtonMakeCharacter", "wait 0.3"}},
    {"story", {"tap ButtonLogin", "wait 0.2"}},
    {"", {"given veteran", "given hero", "given equipped 2500000", "given skill 513020 1 0", "given skill 516020 1 1"}},
    {"", {"scene HomeScene", "until ButtonDungeon", "wait 0.1"}},
    {"town", {"tap ButtonCharacter", "key Escape"}},
    {"town", {"tap ButtonItem", "key Escape"}},
    {"town", {"tap ButtonStatus", "key Escape"}},
    {"town", {"tap ButtonSkill", "key Escape"}},
    {"town", {"tap ButtonShop", "key Escape"}},
    {"town", {"tap ButtonBlacksmith", "key Escape"}},
    {"town", {"tap ButtonQuest", "key Escape"}},
    {"town", {"tap ButtonMonsterBook", "key Escape"}},
    {"town", {"tap ButtonOption", "key Escape"}},
    {"town", {"tap ButtonHelp", "key Escape"}},
    {"town", {"tap ButtonDungeon", "wait 0.1"}},
    {"", {"given departure 100000", "scene DungeonScene", "until ButtonPause"}},
    {"dungeon", {"key W 1"}},
    {"dungeon", {"warp Portal 6", "key J 1"}},
    {"dungeon", {"key Digit1", "wait 0.7"}},
    {"dungeon", {"key Digit2", "wait 0.7"}},
};

/// Draws every frame, and notes the longest.
struct FrameWatch : System {
    FrameWatch(World& world, Screen& screen) : world(world), screen(screen) {}

    // Called before each step, so that neither the maximum of the step before nor the time since
    // its last frame counts for the new one.
    void Reset() {
        longest = 0;
        frameStart = ThreadMilliseconds();
    }

    // A frame is counted from the end of one LateUpdate to the end of the next. It thus holds the
    // drawing, and also what a script command does before the next frame runs: 5 ms of loading, 8
    // ms of update and 3 ms of drawing make 16.
    void LateUpdate() override {
        screen.Show(world);
        longest = std::max(longest, ThreadMilliseconds() - frameStart);
        frameStart = ThreadMilliseconds();
    }

    World& world;
    Screen& screen;
    double frameStart = 0;
    double longest = 0;
};

}  // namespace

/// The longest that the game's thread works on one frame, with the first-time loading that falls into it.
Figures MeasureHitches() {
    // Declared before the session so that it is destroyed after it, as the FrameWatch in the
    // session's world refers to it.
    Screen screen;
    Session session({.size = SCREEN});
    std::ostringstream answers;
    Script script(session, answers);
    session.GetWorld().Get<Audio>().SetOutput(OpenSpeakers());
    FrameWatch& watch = session.GetWorld().Emplace<FrameWatch>(session.GetWorld(), screen);

    Figures figures;
    for (const auto& [name, commands] : TOUR) {
        watch.Reset();
        for (const std::string_view command : commands) script.Execute(command);
        // The commands have run by now; only the figure is left out.
        if (name.empty()) continue;
        // A new entry starts at 0, so the first step of a name sets it and later ones can only
        // raise it: 12 and then 30 give 30.
        double& figure = figures[fmt::format("hitch_{}_ms", name)];
        figure = std::max(figure, watch.longest);
    }
    return figures;
}

}  // namespace bench
