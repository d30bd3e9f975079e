/*
 * Plays one dungeon floor through the touch screen and measures how it went. Each turn of the loop
 * in Play queues touches, runs one frame, then compares HP with the values kept from the frame
 * before. The dodger, the tactics and the steering share one pair of thumbs, so a tap by one of
 * them holds back the others for a while. A goal outlives the frame that chose it, and both its
 * completion and a wounded enemy reset the clock that ends a run without progress.
 */
#include "support/playtest/bot/floor_run.h"

#include "runtime/level/zorvi_treasure_box.h"

namespace playtest {
namespace {

/// About what the screen shows.
constexpr float SIGHT = 10;
// Longest walks, along the path found, that a target of each kind is worth. ANY_WALK is simply
// larger than the walks expected on a floor.
constexpr float LOOT_DETOUR = 16, ENEMY_DETOUR = 14, ANY_WALK = 1000;
/// A player does not comb a floor for its last stragglers.
constexpr float SPARED_SHARE = 0.2f;
// Pursue keeps its goal for this long, which stops the hero from wavering between two targets at
// nearly equal distance.
constexpr double SECONDS_BETWEEN_CHOICES = 1.5;
/// Without a wound dealt or a goal reached. Crossing a whole floor takes half of it.
constexpr double PATIENCE_SECONDS = 90;

}  // namespace

// Sums field by field, so a field added to Tally needs a line here too.
Tally& Tally::operator+=(const Tally& other) {
    seconds += other.seconds;
    bossSeconds += other.bossSeconds;
    kills += other.kills;
    hits += other.hits;
    drinks += other.drinks;
    deaths += other.deaths;
    damageTaken += other.damageTaken;
    return *this;
}

const ZorviLevelManager& FloorRun::AwaitFloor(Session& session) {
    Ref<ZorviLevelManager> level;
    const auto isOpen = [&] {
        if (const GameObject* driver = session.GetWorld().Find("ZorviLevelManager"))
            level = driver->Get<ZorviLevelManager>();
        return level && !level->IsChangingFloor();
    };
    if (!session.RunUntil(isOpen)) throw Failure("there is no floor to play");
    Player(session).Until("ButtonPause");
    return *level;
}

// The order of the members matters: the level must be open before sight reads it, and the progress
// clock and the hero's HP are then read from sight.
FloorRun::FloorRun(Session& session, Random& random)
    : session(session), level(AwaitFloor(session)), dodger(sight, thumbs, random) {
    // Runs parallel to sight.enemies: the same index means the same enemy, dead ones included.
    for (const ZorviCharacter* enemy : sight.enemies) enemyHP.push_back(enemy->StatusManager().HP());
}

Tally FloorRun::Play() {
    while (!level.IsChangingFloor() && sight.hero.IsAlive()) {
        Act();
        session.RunFrame();
        Count();
        if (sight.Now() - lastProgressAt > PATIENCE_SECONDS) FailStuck();
    }
    // The run can end in the middle of a tap or a walk, and the fingers would otherwise stay down.
    thumbs.Lift();
    tally.drinks = tactics.drinks;
    tally.deaths = sight.hero.IsDead();
    return tally;
}

// Ends the last tap first, then decides by priority: recover, dodge, fight, walk. Recovery comes
// before the dodge, so that a potion can still be tapped while the hero evades.
void FloorRun::Act() {
    thumbs.Update();
    tactics.Recover();
    if (dodger.Act()) return;
    const ZorviCharacter* enemy = sight.NearestEnemyInSight(SIGHT);
    if (!enemy) return Pursue();
    // The enemy fought becomes the goal, so if it slips out of sight Pursue first walks after it
    // instead of choosing afresh.
    goal = enemy->Object();
    goalChosenAt = sight.Now();
    tactics.Fight(*enemy);
}

void FloorRun::Pursue() {
    const auto* enemy = goal ? goal->Get<ZorviCharacter>() : nullptr;
    const auto* chest = goal ? goal->Get<ZorviTreasureBox>() : nullptr;
    const bool isDone = !goal || (enemy && enemy->IsDead()) || (chest && chest->IsOpened());
    // Reaching a goal counts as progress; merely changing it after the time limit does not.
    if (isDone) lastProgressAt = sight.Now();
    if (isDone || sight.Now() - goalChosenAt > SECONDS_BETWEEN_CHOICES) {
        goal = ChooseGoal();
        goalChosenAt = sight.Now();
    }
    // The goal is set by now: an empty one counts as done and has just been replaced.
    thumbs.Steer(navigator.DirectionTo(*goal));
    if (goal->Get<ZorviTreasureBox>()) tactics.Open(*goal);
}

GameObject& FloorRun::ChooseGoal() const {
    if (GameObject* loot = navigator.Nearest(sight.Loot(), LOOT_DETOUR)) return *loot;
    const std::vector<GameObject*> living = sight.LivingEnemies();
    // With 12 enemies the limit is 2.4, so the hero may leave with two alive but not with three.
    // From then on it hunts only those within ENEMY_DETOUR.
    const bool mayLeave = sight.dungeon.IsNeedGenerateWarpPotal() &&
                          static_cast<float>(living.size()) <= SPARED_SHARE * static_cast<float>(sight.enemies.size());
    if (GameObject* enemy = navigator.Nearest(living, mayLeave ? ENEMY_DETOUR : ANY_WALK)) return *enemy;
    return sight.Portal();
}

void FloorRun::Count() {
    tally.seconds += Session::FRAME;
    for (size_t index = 0; index < enemyHP.size(); ++index) CountWounds(*sight.enemies[index], enemyHP[index]);
    const StatusManager& status = sight.hero.StatusManager();
    // Stores the new HP and yields the old. A drop from 80 to 65 of 100 adds 0.15 bars; a rise
    // gives a negative number and is ignored.
    const int lost = std::exchange(heroHP, status.HP()) - status.HP();
    if (lost > 0) tally.damageTaken += static_cast<float>(lost) / static_cast<float>(status.MaxHPwithAddition());
}

// Compares an enemy's HP with the last frame's and updates lastHP in place. Several blows within
// one frame therefore count as one hit.
void FloorRun::CountWounds(const ZorviCharacter& enemy, int& lastHP) {
    const StatusManager& status = enemy.StatusManager();
    const bool isBoss = enemy.EnemyCharacter->IsBoss;
    // Counts frames in which the boss is hurt but alive; at full HP the clock stands still.
    if (isBoss && status.HP() > 0 && status.HP() < status.MaxHPwithAddition()) tally.bossSeconds += Session::FRAME;
    if (std::exchange(lastHP, status.HP()) <= status.HP()) return;
    // A wounded boss counts as progress too, though its hits and death stay out of the tally
    // below.
    lastProgressAt = sight.Now();
    tally.hits += !isBoss;
    tally.kills += !isBoss && status.HP() == 0;
}

void FloorRun::FailStuck() const {
    const Vec3 here = sight.Here(), there = goal->transform.Position();
    throw Failure(fmt::format("stuck in {} (floor seed {}) at {:.1f} {:.1f}, on the way to {} at {:.1f} {:.1f} {:.1f}",
                              sight.dungeon.NameWithLevel(), sight.slot.DungeonManager.DungeonBuildSeed, here.x, here.z,
                              goal->Name(), there.x, there.y, there.z));
}

}  // namespace playtest
