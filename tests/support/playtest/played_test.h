#pragma once

#include <sstream>

#include <gtest/gtest.h>

#include "support/playtest/script.h"

namespace playtest {

/// A test that mixes the lines of a playtest with looks at the model.
class PlayedTest : public testing::Test {
protected:
    void Play(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) script.Execute(line);
    }
    PlayerCharacter& Hero() { return session.Game().CurrentPlayerCharacter(); }
    /// Ends the game, and answers what the next start finds in the first slot.
    PlayerCharacter& SavedHero() {
        session.Kill();
        return *session.Game().PlayerCharacterManager().Items[0];
    }

    Session session;
    std::ostringstream output;
    Script script{session, output};
    Player& player = script.player;
};

}  // namespace playtest
