/*
 * Checks how a hero's progress moves: floors and unlocking in dungeons, and quests that count
 * events and start over with the calendar. The dungeon tests choose a departure floor, complete
 * levels and read the same manager back. The quest tests send events to the quest manager and
 * watch four quests, while SetDay and secondsSinceStart together decide what time it is.
 */
#include "engine/widgets/text/line_breaks.h"
#include "model/rules_fixture.h"

namespace zorvi {
namespace {

using namespace std::chrono_literals;

class Dungeons : public RulesTest {
protected:
    DungeonManager& dungeons = hero.DungeonManager;
};

class Quests : public RulesTest {
protected:
    /// 9 March 2025 is a Sunday.
    void SetDay(int day, int hour = 12, int minute = 0, int second = 0) {
        clock.Set(DateTime::From({2025, 3, day, hour, minute, second}));
    }

    QuestManager& quests = hero.QuestManager;
    // Bound by position, so the fixture's quest rows must stay in the order floors, daily, weekly,
    // arena.
    QuestInfo &floors = quests.Items[0], &daily = quests.Items[1], &weekly = quests.Items[2], &arena = quests.Items[3];
};

TEST_F(Dungeons, FloorsCountUpToTheBossAndStayThere) {
    dungeons.SetDepartureInfo(DungeonType::Dungeon_001, 2);
    const DungeonInfo& cellar = dungeons.CurrentDungeonInfo();
    EXPECT_TRUE(DungeonManager::IsCorrectDungeonSeed(dungeons.DungeonBuildSeed));
    EXPECT_FALSE(DungeonManager::IsCorrectDungeonSeed(999'999));
    EXPECT_EQ(cellar.NameWithDifficultyAndLevel(Difficulty::Normal, true), "Cellar 2F / 3F");
    EXPECT_EQ(cellar.NameWithDifficultyAndLevel(Difficulty::Hard, true), "Cellar[CAPTION_DIFFICULTY_HARD]\n2F / 3F");

    dungeons.CurrentDungeonLevelComplete();
    EXPECT_TRUE(cellar.IsBossStage());
    EXPECT_FALSE(dungeons.IsUnlock(1));
    // Reaching the boss floor unlocks nothing; completing it does. The level then stays at 3, the
    // last floor of the row.
    dungeons.CurrentDungeonLevelComplete();
    EXPECT_EQ(std::tuple(cellar.CurrentLevel, cellar.CompleteLevel, cellar.ReachedLevel()), std::tuple(3, 3, 3));

    dungeons.SetDepartureInfo(DungeonType::Dungeon_001, 1);
    dungeons.CurrentDungeonLevelComplete();
    EXPECT_TRUE(dungeons.IsUnlock(1)) << "playing it again loses nothing";
}

TEST_F(Dungeons, TheArenaStandsBesideTheCampaign) {
    dungeons.SetDepartureInfo(DungeonType::Dungeon_008, 3);
    EXPECT_FALSE(dungeons.IsUnlock(2) || dungeons.IsUnlock(3));
    dungeons.CurrentDungeonLevelComplete();
    EXPECT_TRUE(dungeons.IsUnlock(2) && dungeons.IsUnlock(3));
    // Arena lies between Peak and Abyss in the table. Completing Peak unlocks both, but the next
    // dungeon skips Arena.
    EXPECT_EQ(dungeons.NextDungeonInfo()->Name(), "Abyss");
    EXPECT_EQ(dungeons.NextDungeonInfo()->GetBossLevelTemplatePath(), "Prefabs/Dungeons/BossStage_800000");

    dungeons.SetDepartureInfo(DungeonType::Arena, 3);
    EXPECT_FALSE(dungeons.CurrentDungeonInfo().IsBossStage());
    dungeons.SetDepartureInfo(DungeonType::Dungeon_009, 1);
    EXPECT_EQ(dungeons.NextDungeonInfo(), nullptr);
}

TEST_F(Dungeons, AFloorNeedsRoomForItsEnemies) {
    const struct {
        int floor, spawnPoints;
        bool hasRooms, isValid;
    } cases[] = {
        {1, 39, true, false}, {1, 40, true, true}, {1, 40, false, false}, {2, 44, true, false}, {2, 45, true, true}};
    // Floor 2 lists 40 toads and 5 imps and needs 45 spawn points. Floor 1 lists 10 enemies and
    // still needs 40, so a small floor has a minimum. Without rooms, enough points do not help.
    for (const auto [floor, spawnPoints, hasRooms, isValid] : cases) {
        dungeons.SetDepartureInfo(DungeonType::Dungeon_001, floor);
        EXPECT_EQ(dungeons.ValidateDungeonModel(spawnPoints, hasRooms), isValid) << spawnPoints;
    }
}

TEST_F(Quests, EachEventStepsOnlyItsOwnQuests) {
    SetDay(5);
    const auto progress = [&] {
        return std::tuple(floors.CurrentValue, daily.CurrentValue, weekly.CurrentValue, arena.CurrentValue);
    };
    quests.ChallengeDungeon(DungeonType::Dungeon_001);
    quests.ReachDungeon(9, DungeonType::Dungeon_008);
    quests.ReachDungeon(5, DungeonType::Dungeon_001);
    quests.DefeatEnemy(true);
    EXPECT_EQ(progress(), std::tuple(5, 0, 1, 0));
    EXPECT_EQ(weekly.ProgressText(), "1 / 1,000");

    quests.ChallengeDungeon(DungeonType::Arena);
    quests.ReachDungeon(12, DungeonType::Dungeon_001);
    for (int kill = 0; kill < 3; ++kill) quests.DefeatEnemy(false);
    // Progress stops at the goal: floor 12 counts as 10 and three kills as 2. The normal kills
    // leave the boss quest at 1.
    EXPECT_EQ(progress(), std::tuple(10, 2, 1, 1));
    EXPECT_EQ(quests.CompletedQuestCount(), 3);

    floors.ChangeStatusReceived();
    quests.DefeatEnemy(false);
    EXPECT_TRUE(quests.IsBeginnerQuestAllReceived());
    EXPECT_EQ(floors.Title, "QUEST_TITLE_REACH_DUNGEON(" + KeepTogether("Cellar") + " " + KeepTogether("10") + ")");
}

TEST_F(Quests, StartOverAtMidnightAndOnMonday) {
    SetDay(8, 23, 59, 59);
    quests.ReachDungeon(10, DungeonType::Dungeon_001);
    for (const bool isBoss : {false, false, true}) quests.DefeatEnemy(isBoss);
    // Saturday 23:59:59.999. The millisecond left of the day is cut to 0s, and Monday is 24 hours
    // and that millisecond away. One more millisecond makes it Sunday, which resets the daily
    // quest but not the weekly one.
    secondsSinceStart = 0.999;
    EXPECT_EQ(quests.CompletedQuestCount(), 2);
    EXPECT_EQ(quests.DailyQuestRemainingTime(), 0s);
    EXPECT_EQ(quests.WeeklyQuestRemainingTime(), 24h);

    secondsSinceStart = 1;
    EXPECT_EQ(quests.CompletedQuestCount(), 1) << "an unclaimed daily reward is lost";
    EXPECT_EQ(std::pair(daily.CurrentValue, weekly.CurrentValue), std::pair(0, 1));
    secondsSinceStart += 24 * 3600;
    EXPECT_TRUE(quests.RefreshQuestProgress());
    EXPECT_EQ(std::pair(floors.CurrentValue, weekly.CurrentValue), std::pair(10, 0));
}

TEST_F(Quests, ASlowServerCostsNoProgress) {
    daily.CurrentValue = 1;
    daily.LastUpdate = DateTime::From({2025, 3, 5, 9});
    // The clock has not been set yet, so nothing may be reset. The kill must still count, and once
    // the day proves to be that of LastUpdate, 1 + 1 completes the quest.
    EXPECT_FALSE(quests.RefreshQuestProgress());
    quests.DefeatEnemy(false);

    SetDay(5);
    quests.RefreshQuestProgress();
    EXPECT_TRUE(daily.IsStatusCompleted());
}

}  // namespace
}  // namespace zorvi
