/*
 * Plays a session with random input, one frame at a time, and fails when the game does not start
 * again or one screen lasts too long. Each frame first moves or lifts the fingers already down,
 * then may add fingers and key presses, and only then runs the game on that input and notes the
 * screen it shows. Every choice draws on the one seeded generator, so adding or reordering a draw
 * changes the whole run that a seed gives.
 */
#include "support/playtest/wild_player.h"

#include "engine/render/renderer.h"

namespace playtest {
namespace {

constexpr int FINGERS = 3;
/// Five minutes. Even a floor has a menu button that a random finger finds long before that.
constexpr int LONGEST_STAY = 5 * 60 * 60;
constexpr int FRAMES_BETWEEN_DRAWS = 500;
// Longer than the 18'000 frames of LONGEST_STAY, so a screen that sticks early on is reported
// before a restart can leave it.
constexpr int FRAMES_BETWEEN_RESTARTS = 30'000;
constexpr const char* TYPED[] = {"a", "Ash", ":", "\t", " ", "勇者", "한", "#NUMBER#", "<color=#", "😀", "12345678"};

}  // namespace

void WildPlayer::Play(int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
        // Goes before PutFingerDown, or a new finger would go down and move or lift within the
        // same frame.
        MoveFingers();
        if (random.Chance(0.15f)) PutFingerDown();
        if (random.Chance(0.08f)) UseKeyboard();
        session.RunFrame();
        NoteScreen();
        World& world = session.GetWorld();
        if (frame % FRAMES_BETWEEN_DRAWS == 0) world.Get<Renderer>().Capture(world.screenSize);
        if (frame % FRAMES_BETWEEN_RESTARTS == 0) Restart();
    }
}

// Sometimes two land in one frame, which is how a handler comes to run twice.
void WildPlayer::PutFingerDown() {
    for (int id = 0; id < FINGERS; ++id) {
        if (fingers.contains(id)) continue;
        const bool drags = random.Chance(0.15f);
        const Vec2 velocity = drags ? Vec2{random.Range(-4.0f, 4.0f), random.Range(-4.0f, 4.0f)} : Vec2(0);
        // A tap has 1 frame left, so the next MoveFingers lifts it. A drag or a hold has 60: 59
        // moves, then the lift.
        const Finger& finger = fingers[id] = {PickSpot(), velocity, drags || random.Chance(0.05f) ? 60 : 1};
        session.GetWorld().input.touches.push_back({id, TouchPhase::Down, finger.position});
        // With no finger down yet, 80% of calls put down one, 16% two and 4% three.
        if (!random.Chance(0.2f)) return;
    }
}

void WildPlayer::MoveFingers() {
    for (auto& [id, finger] : fingers) {
        finger.position += finger.velocity;
        const TouchPhase ending = random.Chance(0.02f) ? TouchPhase::Cancel : TouchPhase::Up;
        const TouchPhase phase = --finger.framesLeft > 0 ? TouchPhase::Move : ending;
        session.GetWorld().input.touches.push_back({id, phase, finger.position});
    }
    // Erased after the loop, as erasing inside it would invalidate its iterator.
    std::erase_if(fingers, [](const auto& entry) { return entry.second.framesLeft <= 0; });
}

void WildPlayer::UseKeyboard() {
    static constexpr auto KEYS = EnumValues<Key>();
    Input& input = session.GetWorld().input;
    const Key key = random.Pick(KEYS);
    // Flips the key, so one that goes down stays held until it is picked again.
    input.SetKey(key, !input.IsHeld(key));
    if (input.textTarget) input.typed = random.Pick(TYPED);
    if (random.Chance(0.1f)) input.wheel = random.Range(-3.0f, 3.0f);
}

Vec2 WildPlayer::PickSpot() {
    World& world = session.GetWorld();
    auto targets = world.Get<Widgets>().Survey();
    // Ways out are taken less often, or it would hardly see the inside of any dialog.
    const bool lingers = random.Chance(0.8f);
    std::erase_if(targets, [lingers](const Widgets::Sighting& target) {
        return !target.tappable || (lingers && target.object->Name().starts_with("ButtonClose"));
    });
    // Also covers an empty list, which leaves nothing to pick from.
    if (targets.empty() || random.Chance(0.1f)) return world.screenSize * Vec2{random.Value(), random.Value()};
    return random.Pick(targets).rect.Center();
}

void WildPlayer::Restart() {
    // The restarted game must not get moves or lifts for fingers that it never saw go down.
    fingers.clear();
    session.Kill();
    if (!session.Game().IsStarted()) throw Failure("the game no longer starts");
}

void WildPlayer::NoteScreen() {
    World& world = session.GetWorld();
    std::string screen = *screens.insert(world.scenes.Current()).first;
    for (const Canvas* canvas : world.Get<Widgets>().Canvases()) {
        const GameObject* dialog = canvas->Object().Parent();
        if (dialog && dialog->Name().ends_with("DialogManager")) screen += " " + *screens.insert(dialog->Name()).first;
    }
    // An open dialog is part of the name, so opening or closing one starts the count again.
    framesOnScreen = screen == std::exchange(currentScreen, screen) ? framesOnScreen + 1 : 0;
    if (framesOnScreen > LONGEST_STAY) throw Failure("there is no way out of " + screen);
}

}  // namespace playtest
