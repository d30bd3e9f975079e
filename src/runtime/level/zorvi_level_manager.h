#pragma once

#include "framework/camera/follow_camera.h"
#include "runtime/level/enemy_spawner.h"
#include "runtime/level/floor_builder.h"
#include "runtime/level/level_view.h"
#include "runtime/level/zorvi_mini_map.h"

namespace zorvi {

/// The floor driver. It runs a visit to a dungeon from its first floor to the clear or the way home: builds each
/// floor, puts the hero and the enemies on it, gives experience, and saves. It needs a LevelView in the scene.
class ZorviLevelManager : public Component {
public:
    /// Of the scene. Throws when there is none.
    static ZorviLevelManager& Of(const Component& asker);

    /// Null until the first floor stands; the same body from then on.
    ZorviCharacter* PlayerZorviCharacter() const { return player; }
    /// The current save slot.
    PlayerCharacter& Hero() const;
    /// The records of this floor's enemies, living and dead.
    const EnemyCharacterManager& DungeonEnemyCharacterManager() const { return enemySpawner->Records(); }
    /// What a PathFinder needs. Null between floors.
    const DungeonFloor* CurrentFloor() const { return floorBuilder->CurrentFloor(); }
    /// From the portal, or the scene's start, until the new floor is saved; for good once the dungeon is left.
    bool IsChangingFloor() const { return isChangingFloor; }
    LevelView& View() const { return *view; }

    /// Builds the stored floor, or with `isNextLevel` the one after it. After the last it shows the clear dialog.
    Task GenerateLevelProcess(bool isNextLevel);

    /// Gives twice `exp`, and as many levels as that reaches.
    void GivePlayerEXP(int64_t exp);
    void RefreshPlayerInfoArea();
    void RefreshBloodFrame();
    void PlayDungeonBGM();

    void GameOverProcess();
    void RevivePlayerCharacterProcess();
    void BeatBossEnemyProcess();
    void BeatArenaEnemyProcess();

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    DungeonInfo& CurrentDungeon() const { return Hero().DungeonManager.CurrentDungeonInfo(); }
    bool IsHeroDead() const;
    void DataSaveProcess(bool isInDungeon);

    // The floor cycle, in floor_cycle.cpp
    void EndDungeon();
    void ClearFloor();
    void RemoveAllItem() const;
    void RemoveAllSkillObject() const;
    void RemoveNextStagePotal() const;
    void Populate();
    void GenerateNextStagePotal() const;
    void GeneratePlayer(const Transform& point);
    void MoveHero(Vec3 position);
    void OpenFloor();

    // The ends of a fight, in floor_endings.cpp
    Task ShowGameOverSoon();
    Task CheckArena();
    Task CelebrateClear();
    void OpenGate();

    Ref<LevelView> view;
    Ref<FloorBuilder> floorBuilder;
    Ref<EnemySpawner> enemySpawner;
    Ref<ZorviProximityManager> proximityManager;
    Ref<ZorviMiniMapCameraTracker> miniMapCameraTracker;
    Ref<FollowCamera> virtualCamera;
    Ref<GameObject> playerCharacterGeneratePlace;
    std::string nextStagePotalTemplate;

    Ref<ZorviCharacter> player;
    bool isChangingFloor = true;
    /// The last floor's fight is won.
    bool isCleared = false;
};

}  // namespace zorvi
