#pragma once

#include "foundation/prelude.h"
#include "framework/dungeon/dungeon_generator.h"

namespace zorvi {

/// Puts the points of the hero and of the portal in the two rooms furthest apart, and clears the space round them.
class ZorviSpawnPointGenerator : public DungeonEventListener {
public:
    std::string NextStagePotalSpawnPoint;
    std::string PlayerSpawnPoint;
    Ref<GameObject> SpawnObjectPlace;
    int DistanceFromSpawnPosForRemoveEnemySpawnPoint = 0;

    void Describe(Fields& fields) override;
    void OnPostDungeonBuild(DungeonGenerator& dungeon, const GridModel& model) override;
    void OnDungeonDestroyed(DungeonGenerator&) override { DestroyAllSpawnPoints(); }

private:
    void DestroyAllSpawnPoints();
    void DestroyEnemySpawnPointsNearTargetPos(Vec3 position) const;
    void DestroyRoomCenterObjectNearNextStagePotal(Vec3 position) const;
    Vec3 GenerateSpawnPoint(const std::string& templatePath, Vec3 localPosition);
    std::vector<GameObject*> FindNear(std::string_view tag, Vec3 position, float distance) const;
};

}  // namespace zorvi
