/*
 * Plays the game from the title screen onwards by tapping its menus and handing the floors to
 * FloorRun. For each dungeon it repeats a cycle of errands, departure and descent until all levels
 * are complete, and keeps a record of deaths, floors and time. The records are printed as they
 * come and judged for pace together at the end. Each step expects the screen that the one before
 * it left open.
 */
#include "support/playtest/bot/campaign.h"

#include "foundation/co.h"
#include "support/playtest/bot/appraisal.h"

namespace playtest {
namespace {

struct StartFloor {
    int floor, gems;
};

// Ordered from the shallowest start to the deepest, because ChooseStart keeps the last match and
// the index is also the number of the button that Depart taps.
constexpr StartFloor START_FLOORS[] = {
    {CO::DUNGEON_START_LEVEL_TYPE_01, CO::DUNGEON_START_LEVEL_TYPE_01_NEED_GEM_COUNT},
    {CO::DUNGEON_START_LEVEL_TYPE_02, CO::DUNGEON_START_LEVEL_TYPE_02_NEED_GEM_COUNT},
    {CO::DUNGEON_START_LEVEL_TYPE_03, CO::DUNGEON_START_LEVEL_TYPE_03_NEED_GEM_COUNT},
    {CO::DUNGEON_START_LEVEL_TYPE_04, CO::DUNGEON_START_LEVEL_TYPE_04_NEED_GEM_COUNT},
    {CO::DUNGEON_START_LEVEL_TYPE_05, CO::DUNGEON_START_LEVEL_TYPE_05_NEED_GEM_COUNT},
    {CO::DUNGEON_START_LEVEL_TYPE_06, CO::DUNGEON_START_LEVEL_TYPE_06_NEED_GEM_COUNT},
};

/// So many deaths in one dungeon are a wall.
constexpr int MOST_DEATHS = 6;
constexpr int FEWEST_POTIONS = 4;
/// For a start deep in a dungeon, or the arena's fee.
constexpr int KEPT_GEMS = CO::ARENA_START_NEED_GEM_COUNT;
constexpr int ARENA_AFTER_DUNGEON = 3, ARENA_FLOORS = 10;
/// No dialog is opened with an enemy this near.
constexpr float QUIET_DISTANCE = 11;

/// The deepest start that is open and can be paid for. One who keeps dying goes back further, to grow.
int ChooseStart(const DungeonInfo& dungeon, int gems, int deaths) {
    // Two deaths cost one step: index 4 after 3 deaths becomes 3, and a single death changes
    // nothing. Index 0 is the fallback and is taken without a check.
    int start = 0;
    for (int index = 0; index < std::ssize(START_FLOORS); ++index)
        if (START_FLOORS[index].floor <= dungeon.ReachedLevel() && START_FLOORS[index].gems <= gems) start = index;
    return std::max(0, start - deaths / 2);
}

}  // namespace

void Campaign::Play() {
    MakeCharacter();
    std::vector<DungeonRecord> records;
    // The arena is skipped and doesn't count towards the numbers, which start at 1.
    for (const DungeonInfo& dungeon : menus.Hero().DungeonManager.Items) {
        if (dungeon.IsArena()) continue;
        records.push_back(Clear(dungeon, static_cast<int>(records.size()) + 1));
        output << records.back().Describe() << std::flush;
        if (records.size() == ARENA_AFTER_DUNGEON) VisitArena();
    }
    // Checked only now, so that the output already holds all the records when this fails.
    if (const auto faults = PaceFaults(records); !faults.empty())
        throw Failure(fmt::format("the pace is broken: {}", fmt::join(faults, "; ")));
}

void Campaign::MakeCharacter() {
    menus.Tap("TextTapToStart");
    menus.Tap("ButtonSelectCharacter_0");
    menus.Tap("InputFieldNewCharacterName");
    Player(session).Type(menus.build.name);
    menus.Tap("ButtonMakeCharacter");
    menus.Tap("ButtonLogin");
    menus.Tap("ButtonSkip");
    Player(session).Until("TextMessage");
    menus.AnswerAll("ButtonClose");
}

DungeonRecord Campaign::Clear(const DungeonInfo& dungeon, int number) {
    DungeonRecord record{.number = number};
    // Measured on the world's clock, not on real time.
    const double start = session.GetWorld().time.now;
    while (!dungeon.IsCompleteAllLevel()) {
        if (record.deaths >= MOST_DEATHS)
            throw Failure(fmt::format("{} is a wall: {} deaths, at level {}", dungeon.NameWithLevel(), record.deaths,
                                      menus.Hero().StatusManager->Level));
        RunErrands();
        // Only while no level of the dungeon is complete, which can be more than once if the hero
        // dies early.
        if (dungeon.CompleteLevel == 0) ChangeElement(menus, dungeon);
        // Written anew before each departure, so the record ends up with the purse of the last
        // attempt.
        record.gold = menus.Wallet().Gold;
        record.gems = menus.Wallet().Gem;
        Depart(number - 1, ChooseStart(dungeon, menus.Wallet().Gem, record.deaths));
        Delve(dungeon, record);
    }
    record.level = menus.Hero().StatusManager->Level;
    record.seconds = static_cast<float>(session.GetWorld().time.now - start);
    return record;
}

void Campaign::VisitArena() {
    RunErrands();
    menus.Tap("ButtonArena");
    menus.Tap("ButtonDeparture");
    int floors = 0;
    while (floors < ARENA_FLOORS && PlayFloor().deaths == 0) ++floors;
    output << fmt::format("arena floors {} level {}\n", floors, menus.Hero().StatusManager->Level);
    if (floors == 0) throw Failure("the arena's first floor is a wall");
    // After the last floor the hero is still alive in the arena and has to leave through the pause
    // menu; after a death the button home is tapped directly.
    floors == ARENA_FLOORS ? Retreat() : menus.Tap("ButtonBackToTop");
}

void Campaign::RunErrands() {
    Player(session).Until("ButtonDungeon");
    // Quests come first, so that their rewards are at hand for the rest. Dressing comes last,
    // since shopping and refining can change which gear is best.
    ClaimQuests(menus);
    Grow(menus);
    Shop(menus);
    Refine(menus, KEPT_GEMS);
    DressUp(menus);
}

void Campaign::Depart(int card, int start) {
    menus.Tap("ButtonDungeon");
    menus.AnswerAll("ButtonYes");
    menus.Tap(fmt::format("ButtonDungeonArray_{}", card));
    menus.Tap(fmt::format("ButtonDugeonStartLevelArray_{}", start));
    menus.Tap("ButtonDeparture");
}

void Campaign::Delve(const DungeonInfo& dungeon, DungeonRecord& record) {
    while (true) {
        // Read before the floor is played, because playing it can move the dungeon on.
        const bool isBoss = dungeon.IsBossStage();
        const Tally tally = PlayFloor();
        record.deaths += tally.deaths;
        // A later fight replaces this tally, so the record keeps the last one, won or lost.
        // Ordinary floors are added up below, and only if nobody died on them.
        if (isBoss) record.boss = tally;
        if (isBoss || tally.deaths > 0) break;
        record.floors += tally;
        ++record.floorCount;
        if (menus.Hero().StatusManager->Level == 1) throw Failure("the first floor gave no level");
        if (ShouldRestock(dungeon)) return Retreat();
    }
    menus.Tap("ButtonBackToTop");
}

Tally Campaign::PlayFloor() {
    // Points and gear are seen to only when no enemy is in sight within that distance; otherwise
    // the floor starts at once.
    if (!FloorSight(FloorRun::AwaitFloor(session)).NearestEnemyInSight(QUIET_DISTANCE)) {
        Grow(menus);
        DressUp(menus);
    }
    return FloorRun(session, random).Play();
}

// Only from a floor that it can come back to.
bool Campaign::ShouldRestock(const DungeonInfo& dungeon) const {
    // Finds an entry only if the current level is exactly one of the start floors, and the gems
    // must also cover its price.
    const auto* start = std::ranges::find(START_FLOORS, dungeon.CurrentLevel, &StartFloor::floor);
    return start != std::end(START_FLOORS) && start->gems <= menus.Wallet().Gem &&
           CountPotions(menus.Hero().ItemManager, StatusType::HP) < FEWEST_POTIONS;
}

void Campaign::Retreat() {
    // The pause button is tapped only once the floor is ready.
    FloorRun::AwaitFloor(session);
    menus.Tap("ButtonPause");
    menus.Tap("ButtonBackToTop");
    menus.Tap("ButtonYes");
}

}  // namespace playtest
