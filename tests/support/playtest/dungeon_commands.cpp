/*
 * Kills characters and moves the hero directly in the world, for the script commands `slay` and
 * `warp`. Objects are looked up by name, and a missing one ends the command with a Failure. Both
 * commands then run the game on, so that it has reacted before the next line.
 */
#include "runtime/level/zorvi_level_manager.h"
#include "support/playtest/script.h"
#include "support/slaying.h"

namespace playtest {
namespace {

GameObject& Require(Session& session, const std::string& name) {
    if (GameObject* object = session.GetWorld().Find(name)) return *object;
    throw Failure("there is no " + name + " here");
}

ZorviCharacter& Hero(Session& session) {
    return *Ref(Require(session, "ZorviLevelManager").Require<ZorviLevelManager>().PlayerZorviCharacter());
}

// The hero needs an enemy to be slain by, so `slay hero` on an empty floor fails like an unknown
// word, while `slay enemies` there merely runs a frame.
void Slay(Session& session, const std::string& victims) {
    const auto enemies = Require(session, "EnemySpawner").GetAllInChildren<ZorviCharacter>();
    if (victims == "hero" && !enemies.empty()) {
        support::Slay(Hero(session), *enemies.front());
    } else if (victims == "enemies") {
        for (ZorviCharacter* enemy : enemies) support::Slay(*enemy, Hero(session));
    } else {
        throw Failure("cannot slay \"" + victims + "\"");
    }
    session.RunFrame();
}

void Warp(Session& session, Arguments& words) {
    const Vec3 place = Require(session, words.Next()).transform.Position();
    // The distance is taken off along FORWARD: 2 puts the hero two units short of the object, and
    // no number puts him right on it.
    Hero(session).GetTransform().SetPosition(place - FORWARD * words.NextOr(0.0f));
    session.Run(0.1f);
}

}  // namespace

void AddDungeonCommands(Script& script) {
    Session& session = script.session;
    script.commands["slay"] = [&](Arguments& words) { Slay(session, words.Next()); };
    script.commands["warp"] = [&](Arguments& words) { Warp(session, words); };
}

}  // namespace playtest
