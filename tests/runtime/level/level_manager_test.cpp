/*
 * Plays whole dungeon visits and checks what a floor does around its fights: arrival, experience,
 * kills, gates, death, revival and the way out. The tests share a fixture that departs and enters,
 * except the rare monster test, which builds a new visit for each case. A test then kills through
 * Slay, lets frames or seconds pass, and reads the outcome from the world, the ui and the store.
 * Saved progress is read through a second game on the same store, and delays are bracketed by one
 * check before the event and one after it.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/render/effects/particle_system.h"
#include "runtime/level/door_gates.h"
#include "runtime/level/dungeon_visit.h"
#include "runtime/level/enemy_revive_manager.h"
#include "runtime/level/zorvi_drop_item.h"

namespace zorvi {
namespace {

using testing::HasSubstr;

struct LevelManagerTest : testing::Test {
    void Enter(DungeonType type, int floor) {
        game.Depart(type, floor);
        game.Enter();
    }

    bool IsGateMoving() const { return game.FindComponent<DoorGateManagerBase>()->IsMoving(); }

    bool IsGateHeard() const { return Ref(game.Find("AudioSourceRepeatSE"))->Require<AudioSource>().IsPlaying(); }

    /// The first dungeon as a restart would find it.
    std::pair<int, int> SavedCurrentAndComplete() {
        // Starts a second game on the store that `game` is still using, so it sees what has been
        // written there and nothing that `game` merely holds in memory.
        support::StartedGame restarted({.store = &game.store});
        restarted.Game().PlayerCharacterManager().SelectPlayerCharacter(0);
        const DungeonInfo& saved = restarted.Hero().DungeonManager.Items[0];
        return {saved.CurrentLevel, saved.CompleteLevel};
    }

    DungeonVisit game;
};

TEST_F(LevelManagerTest, ThePortalLeadsTheSameHeroToAFreshSavedFloor) {
    Enter(DungeonType::Dungeon_001, 3);
    EXPECT_THAT(game.ui.caption, HasSubstr("3F / 25F"));
    EXPECT_TRUE(game.ui.isMiniMapShown);
    const Ref hero = &game.Body();
    const Ref enemy = game.Enemies()[0];
    // Like the enemy and the arrow, the drop is held by a Ref, which turns false once its object
    // is gone. That is how the check after the portal sees that nothing was carried over.
    const Ref drop = &GenerateItem(enemy->Object(), *game.Game().ItemManagerMaster().NewItem("1000000"), {});

    const Ref arrow = &game.Instantiate("Prefabs/Projectiles/Projectile", nullptr, {{"speed", "1"}});
    arrow->transform.SetPosition(UP * 50.0f);

    game.TakePortal();
    EXPECT_EQ(&game.Body(), hero);
    EXPECT_FALSE(enemy || drop || arrow || game.ui.isTitleShown);
    EXPECT_EQ(SavedCurrentAndComplete(), std::pair(4, 3));
    EXPECT_LT(glm::distance(hero->GetTransform().Position(), game.FindWithTag("SpawnPosPlayer")->transform.Position()),
              0.01f);

    // A set keeps equal x/z pairs once, so its size matches the enemy count only if no two enemies
    // share a spot: two out of ten on one place would leave nine.
    std::set<std::pair<float, float>> places;
    for (const ZorviCharacter* body : game.Enemies()) {
        const Vec3 position = body->GetTransform().Position();
        EXPECT_TRUE(game.Level().CurrentFloor()->Contains(position));
        places.emplace(position.x, position.z);
    }
    EXPECT_EQ(std::ssize(places), game.Dungeons().GetLastSelectedDungeonTotalEnemyCount());
}

TEST_F(LevelManagerTest, OfflineTheFloorStandsStillBehindItsTitle) {
    game.ui.isOnline = false;
    Enter(DungeonType::Dungeon_001, 1);
    EXPECT_EQ(game.time.scale, 0);
    EXPECT_TRUE(game.ui.isTitleShown);
}

TEST_F(LevelManagerTest, ExperienceIsDoubledAndEachLevelAnnounced) {
    Enter(DungeonType::Dungeon_001, 1);
    PlayerStatusManager& status = *game.Hero().StatusManager;
    // Rounds up so that doubling cannot fall short of level 3: a total of 101 gives 51 and so 102,
    // where rounding down would give 50 and just 100.
    const int64_t half = (game.Game().Masters().growth.levels.GetTotalExpValueForNeedCurrentLevel(3) + 1) / 2;
    // Starting from 1 HP, the full HP checked below shows that levelling up also heals.
    status.SetHP(1);
    game.Level().GivePlayerEXP(half);
    EXPECT_EQ(status.Exp(), 2 * half);
    EXPECT_EQ(status.Level, 3);
    EXPECT_EQ(status.HP(), status.MaxHPwithAddition());
    const std::string& levelUp = game.Get<TextManager>().Get(KEY::MSG_TEMPLATE_LEVEL_UP);
    // ElementsAre fixes both number and order: the doubled experience first, then one message for
    // each of the two levels gained.
    EXPECT_THAT(game.ui.top, testing::ElementsAre(HasSubstr(std::to_string(2 * half)), levelUp, levelUp));
}

TEST_F(LevelManagerTest, ABossFallsInSlowMotionAndItsGateLeadsToTheClear) {
    Enter(DungeonType::Dungeon_001, 0);
    EXPECT_FALSE(game.ui.isMiniMapShown);
    game.Slay(*game.Enemies()[0], game.Body());
    EXPECT_EQ(game.time.scale, 0.2f);
    // The gate has to start between 3.8 and 4.2 seconds after the kill, and normal speed must be
    // back before it does.
    game.RunSeconds(3.8f);
    EXPECT_EQ(game.time.scale, 1);
    EXPECT_FALSE(IsGateMoving());
    game.RunSeconds(0.4f);
    EXPECT_TRUE(IsGateMoving());
    // Read before the portal is taken, so the clear has to be saved without the hero leaving the
    // floor.
    EXPECT_EQ(SavedCurrentAndComplete(), std::pair(25, 25));

    game.TakePortal();
    EXPECT_EQ(game.ui.nextDungeon, game.Dungeons().Items[1].Name());
    EXPECT_FALSE(game.Body().Object().IsActive());
}

TEST_F(LevelManagerTest, TheArenaOpensOnlyForItsLastEnemy) {
    Enter(DungeonType::Arena, 1);
    const Ref firstStage = game.FindComponent<DoorGateManagerBase>();
    for (ZorviCharacter* enemy : game.Enemies()) {
        // Asked before each blow, while at least one enemy still stands. The two frames after a
        // blow let the death take effect before the next look at the gate.
        EXPECT_FALSE(IsGateMoving());
        game.Slay(*enemy, game.Body());
        game.RunFrames(2);
    }
    EXPECT_TRUE(IsGateMoving());
    EXPECT_EQ(game.time.scale, 1);
    EXPECT_TRUE(IsGateHeard());

    // Without speed the gate cannot finish its way, so the portal is taken while it still moves
    // and sounds. Both must have stopped on the next floor, where the first stage is gone too.
    firstStage->MoveSpeed = 0;
    game.TakePortal();
    EXPECT_EQ(game.Dungeons().CurrentDungeonInfo().CurrentLevel, 2);
    EXPECT_FALSE(firstStage || IsGateMoving() || IsGateHeard());
}

TEST_F(LevelManagerTest, TheLastArenaFloorIsWonByOneBlowThatFellsAll) {
    Enter(DungeonType::Arena, 0);
    // No frame runs between these kills, so the whole floor falls at once. Unlike the boss's gate,
    // this one already moves two frames later, while time is still slowed.
    for (ZorviCharacter* enemy : game.Enemies()) game.Slay(*enemy, game.Body());
    game.RunFrames(2);
    EXPECT_TRUE(IsGateMoving());
    EXPECT_EQ(game.time.scale, 0.2f);
    game.RunSeconds(4.2f);
    EXPECT_EQ(game.time.scale, 1);
    const DungeonInfo& arena = game.Dungeons().CurrentDungeonInfo();
    EXPECT_EQ(arena.CompleteLevel, arena.MaxLevel);
    game.TakePortal();
    EXPECT_TRUE(game.ui.nextDungeon);
}

TEST(RareMonster, AtMostOneGlowsGreenOnAFloorAndNeverABossOrInTheArena) {
    const struct {
        DungeonType dungeon;
        int floor, spawns;
        bool mayBeRare;
    } cases[] = {{DungeonType::Dungeon_001, 24, 1500, true},
                 {DungeonType::Dungeon_001, 0, 300, false},
                 {DungeonType::Arena, 1, 300, false}};
    for (const auto& [dungeon, floor, spawns, mayBeRare] : cases) {
        DungeonVisit game;
        game.Depart(dungeon, floor);
        game.Enter();
        game.Find("ProximityManager")->SetActive(false);
        EnemySpawner& spawner = *game.FindComponent<EnemySpawner>();
        int floorsWithOne = 0;
        // Counts enemies, not rounds: each round clears the floor, fills it again and adds the
        // size of the new wave, even when `continue` ends the round early.
        for (int spawned = 0; spawned < spawns; spawned += std::ssize(spawner.Records().Items)) {
            spawner.RemoveAllEnemy();
            spawner.GenerateEnemy(game.Hero(), game.Body(), {});
            game.RunFrames(2);
            std::vector<ZorviCharacter*> rare = game.Enemies();
            std::erase_if(rare, [](auto* enemy) { return !enemy->EnemyCharacter->StatusManager->IsRareMonsterMode; });
            if (rare.empty()) continue;
            ++floorsWithOne;
            // Stops the test if a floor holds two rare ones. The lines below look at the first
            // alone.
            ASSERT_EQ(rare.size(), 1u);
            const GameObject& aura = *rare[0]->Object().FindChild("AuraFeedback/Lightning aura");
            EXPECT_TRUE(aura.IsActive());
            EXPECT_EQ(aura.Require<ParticleSystem>().startColor, Color::FromRgb(0x0E5A21));
        }
        // 1.7 % of 1500 is 25, less the draws that a floor's first one cuts off.
        EXPECT_NEAR(floorsWithOne, mayBeRare ? 20 : 0, mayBeRare ? 12 : 0);
    }
}

TEST_F(LevelManagerTest, DeathCostsExperienceAndRevivalGoesOnWhereItWas) {
    Enter(DungeonType::Dungeon_001, 1);
    PlayerStatusManager& status = *game.Hero().StatusManager;
    // One point below the next level, so setting it cannot level the hero up and a loss on death
    // shows at once.
    const int64_t earned = status.NeedExpValueForNextLevel() - 1;
    status.SetExp(earned);
    game.Slay(game.Body(), *game.Enemies()[0]);
    EXPECT_LT(status.Exp(), earned);
    EXPECT_TRUE(game.ui.isBloodFrameShown);
    game.RunSeconds(1.9f);
    EXPECT_FALSE(game.ui.reborn);
    game.RunSeconds(0.2f);
    // Has to be an assertion, since the test calls `reborn` next and an empty one could not be
    // called. It must appear between 1.9 and 2.1 seconds after the death.
    ASSERT_TRUE(game.ui.reborn);

    game.ui.reborn();
    EXPECT_EQ(status.HP(), status.MaxHPwithAddition());
    EXPECT_FALSE(game.Body().Health().IsDead() || game.ui.isBloodFrameShown);
}

struct FallingTogetherTest : LevelManagerTest, testing::WithParamInterface<bool> {};

TEST_P(FallingTogetherTest, TheClearIsKeptAndTheHeroStaysDeadUntilRevived) {
    Enter(DungeonType::Dungeon_001, 0);
    ZorviCharacter *first = &game.Body(), *second = game.Enemies()[0];
    // Slay takes the victim first, so without the swap the hero falls first and the boss is then
    // felled by a dead hero. With it, the boss goes first.
    if (GetParam()) std::swap(first, second);
    game.Slay(*first, *second);
    game.Slay(*second, *first);
    EXPECT_EQ(SavedCurrentAndComplete(), std::pair(25, 25));

    game.RunSeconds(4.5f);
    EXPECT_EQ(game.Hero().StatusManager->HP(), 0);
    EXPECT_EQ(game.time.scale, 1);
    EXPECT_TRUE(IsGateMoving());
    ASSERT_TRUE(game.ui.reborn);
    game.ui.reborn();
    game.TakePortal();
    EXPECT_TRUE(game.ui.nextDungeon);
}

INSTANTIATE_TEST_SUITE_P(BossFirst, FallingTogetherTest, testing::Bool());

TEST_F(LevelManagerTest, ARegisteredEnemyRevivesAtTheTwentiethCheck) {
    Enter(DungeonType::Dungeon_001, 1);
    auto& revival = game.Create("Revival").Add<EnemyReviveManager>();
    EXPECT_THAT([&] { revival.RegistEnemy(game.Body().Object()); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("is Player")));
    const Ref enemy = game.Enemies()[0];
    game.Slay(*enemy, game.Body());
    revival.RegistEnemy(enemy->Object());
    // Checks one second apart put the twentieth at 20 seconds, so the enemy is looked at after
    // 19.5 and again after 20.5.
    game.RunSeconds(19.5f);
    EXPECT_TRUE(enemy->Health().IsDead());
    game.RunSeconds(1);
    EXPECT_FALSE(enemy->Health().IsDead());
    EXPECT_TRUE(revival.Items.empty());
}

}  // namespace
}  // namespace zorvi
