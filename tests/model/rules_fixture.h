#pragma once

#include <gmock/gmock.h>

#include "support/heroes.h"
#include "support/scripted_random.h"

namespace zorvi {

using support::Give;
using support::Learn;
using support::RaiseToLevel;
using testing::ElementsAre;
using testing::HasSubstr;

/// Matches a callable that throws an exception whose message has that in it.
inline auto FailsWith(const std::string& message) {
    return testing::ThrowsMessage<std::exception>(HasSubstr(message));
}

/// A small game of its own, so that rebalancing the shipped one breaks no rule test.
class RulesTest : public testing::Test {
protected:
    static constexpr char POTION[] = "1000000", ANTIDOTE[] = "1000010", TONIC[] = "1000020";
    static constexpr char SWORD[] = "2100000", AXE[] = "2300000", BOW[] = "2400000", STAFF[] = "2500000";
    static constexpr char ARMOR[] = "4000000", SHIELD[] = "7000000";

    RulesTest();

    /// Reads the tables afresh.
    std::unique_ptr<MasterData> LoadMasters() const;
    /// Changes a table's text, in which ';' ends a line and a space a cell.
    void Edit(const std::string& path, const std::string& from, const std::string& to);
    std::shared_ptr<EnemyCharacter> Enemy(std::string_view id) const;

    std::map<std::string, std::string> tables;
    TextManager texts;
    support::ScriptedRandom random;
    double secondsSinceStart = 0;
    GameClock clock{[this] { return secondsSinceStart; }};
    ModelContext context{texts, random, clock};
    std::unique_ptr<MasterData> masters;
    PlayerCharacter hero;
    PlayerStatusManager& status = *hero.StatusManager;
    support::RecordingBody body;
};

}  // namespace zorvi
