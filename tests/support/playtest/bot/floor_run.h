#pragma once

#include "support/playtest/bot/dodger.h"
#include "support/playtest/bot/navigator.h"
#include "support/playtest/bot/tactics.h"

namespace playtest {

/// How one or more floors went. Times are game seconds.
struct Tally {
    float seconds = 0;
    /// From the first wound of a boss to its death.
    float bossSeconds = 0;
    /// Of ordinary enemies, and the wounds they took.
    int kills = 0, hits = 0;
    int drinks = 0, deaths = 0;
    /// In full health bars.
    float damageTaken = 0;

    Tally& operator+=(const Tally& other);
};

/// Plays the floor that the hero stands on: fights what it meets, takes the loot, hunts down most of the rest and
/// leaves by the portal.
class FloorRun {
public:
    /// Runs frames until a floor is open to play.
    static const ZorviLevelManager& AwaitFloor(Session& session);

    FloorRun(Session& session, Random& random);

    /// Until the hero is through the portal or dead. Throws a Failure when it gets nowhere.
    Tally Play();

private:
    void Act();
    void Pursue();
    GameObject& ChooseGoal() const;
    void Count();
    void CountWounds(const ZorviCharacter& enemy, int& lastHP);
    [[noreturn]] void FailStuck() const;

    Session& session;
    const ZorviLevelManager& level;
    FloorSight sight{level};
    Thumbs thumbs{session};
    Navigator navigator{sight};
    Tactics tactics{sight, thumbs};
    Dodger dodger;

    Tally tally;
    Ref<GameObject> goal;
    double goalChosenAt = 0;
    double lastProgressAt = sight.Now();
    int heroHP = sight.hero.StatusManager().HP();
    std::vector<int> enemyHP;
};

}  // namespace playtest
