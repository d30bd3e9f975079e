/*
 * Gives the HUD tests a prepared hero, a script to play and short ways to reach the live game
 * objects. The constructor only prepares the hero; a test adds its own setup lines and then calls
 * Enter to load the dungeon.
 */
#pragma once

#include <sstream>

#include <gtest/gtest.h>

#include "engine/widgets/controls/button.h"
#include "runtime/level/zorvi_level_manager.h"
#include "support/playtest/script.h"

namespace playtest {

/// A hero with a sword, on a floor without enemies.
class HudTest : public testing::Test {
protected:
    HudTest() { Play({"given hero", "given level 30", "given equipped 2100000", "given departure 100000"}); }

    void Play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) script.Execute(line);
    }

    void Enter() {
        Play({"scene DungeonScene", "until ButtonPause", "wait 1.1"});
        session.GetWorld().Find("EnemySpawner")->SetActive(false);
    }

    PlayerCharacter& Hero() { return session.Game().CurrentPlayerCharacter(); }
    StatusManager& Status() { return *Hero().StatusManager; }
    // Looked up anew on each call, so it follows scene changes, but it may be called only once a
    // dungeon is loaded.
    ZorviLevelManager& Level() { return *session.GetWorld().FindComponent<ZorviLevelManager>(); }
    ZorviCharacter& Body() { return *Level().PlayerZorviCharacter(); }
    /// The centre popup's text, or "".
    std::string Refusal() { return player.Find("PopupMessageCenter") ? player.Read("PopupMessageCenter") : ""; }

    // Declaration order matters: the script takes the session and the output, and the player is a
    // reference into the script.
    Session session;
    std::ostringstream output;
    Script script{session, output};
    Player& player = script.player;
};

}  // namespace playtest
