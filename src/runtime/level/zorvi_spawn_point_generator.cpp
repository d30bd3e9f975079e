/*
 * Turns a finished floor plan into tagged points that other code finds by tag. After each build it
 * discards the points of the build before, places the hero and the portal at the centres of the
 * two chosen rooms, and then clears enemy points and room centre objects round both. Room centres
 * are local to SpawnObjectPlace, while the searches compare world positions, so each new point
 * hands back its world position.
 */
#include "runtime/level/zorvi_spawn_point_generator.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "foundation/co.h"
#include "foundation/util/debug_message.h"

namespace zorvi {
namespace {

constexpr float ROOM_CENTER_CLEARANCE = 3;

/// Destruction waits for the end of the frame; the new tag takes them out of searches at once.
void Discard(const std::vector<GameObject*>& objects) {
    for (GameObject* object : objects) {
        object->SetTag(CO::TAG_DESTROYED);
        object->Destroy();
    }
}

}  // namespace

void ZorviSpawnPointGenerator::Describe(Fields& fields) {
    FIELDS(fields, NextStagePotalSpawnPoint, PlayerSpawnPoint, SpawnObjectPlace,
           DistanceFromSpawnPosForRemoveEnemySpawnPoint);
}

void ZorviSpawnPointGenerator::OnPostDungeonBuild(DungeonGenerator& dungeon, const GridModel& model) {
    const auto rooms = model.FindFurthestRooms();
    // Without such a pair of rooms no new points are made, and the message names the seed of the
    // layout.
    if (!rooms) return ZorviUtil::DebugMessage(fmt::format("Fail generate dungeon / seed is {}", dungeon.config.seed));

    // Must come before the new points are made, or a search by tag could return an old one, and
    // this call would discard the new ones as well.
    DestroyAllSpawnPoints();
    const Vec3 player = GenerateSpawnPoint(PlayerSpawnPoint, model.RoomCenter((*rooms)[0]));
    const Vec3 portal = GenerateSpawnPoint(NextStagePotalSpawnPoint, model.RoomCenter((*rooms)[1]));
    for (const Vec3& position : {player, portal}) {
        DestroyEnemySpawnPointsNearTargetPos(position);
        DestroyRoomCenterObjectNearNextStagePotal(position);
    }
}

void ZorviSpawnPointGenerator::DestroyEnemySpawnPointsNearTargetPos(Vec3 position) const {
    const auto distance = static_cast<float>(DistanceFromSpawnPosForRemoveEnemySpawnPoint);
    Discard(FindNear(CO::TAG_SPAWN_POS_ENEMY, position, distance));
}

// Runs for the hero's point as well as for the portal's.
void ZorviSpawnPointGenerator::DestroyRoomCenterObjectNearNextStagePotal(Vec3 position) const {
    for (GameObject* object : FindNear(CO::TAG_ROOM_CENTER_OBJECT, position, ROOM_CENTER_CLEARANCE)) object->Destroy();
}

void ZorviSpawnPointGenerator::DestroyAllSpawnPoints() {
    Discard(GetWorld().FindAllWithTag(CO::TAG_SPAWN_POS_NEXT_STAGE_POTAL));
    Discard(GetWorld().FindAllWithTag(CO::TAG_SPAWN_POS_PLAYER));
}

Vec3 ZorviSpawnPointGenerator::GenerateSpawnPoint(const std::string& templatePath, Vec3 localPosition) {
    Transform& point = GetWorld().Instantiate(templatePath, SpawnObjectPlace).transform;
    point.SetLocalPosition(localPosition);
    return point.Position();
}

std::vector<GameObject*> ZorviSpawnPointGenerator::FindNear(std::string_view tag, Vec3 position, float distance) const {
    std::vector<GameObject*> found = GetWorld().FindAllWithTag(tag);
    // Keeps what is strictly nearer than the distance: with 3, an object at 2.9 is found and one
    // at exactly 3 is not. A distance of 0 finds nothing.
    std::erase_if(
        found, [&](GameObject* object) { return glm::distance(object->transform.Position(), position) >= distance; });
    return found;
}

}  // namespace zorvi
