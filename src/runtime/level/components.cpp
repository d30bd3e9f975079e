/*
 * Adds the component types of levels to the registry passed in, grouped by the part of a level
 * they serve.
 */
#include "runtime/level/components.h"

#include "runtime/level/door_gates.h"
#include "runtime/level/enemy_revive_manager.h"
#include "runtime/level/warp_potal_end.h"
#include "runtime/level/zorvi_drop_item.h"
#include "runtime/level/zorvi_every3_selection_rule.h"
#include "runtime/level/zorvi_level_manager.h"
#include "runtime/level/zorvi_pickable_item.h"
#include "runtime/level/zorvi_spawn_point_generator.h"
#include "runtime/level/zorvi_treasure_box.h"

namespace zorvi {

// FloorBuilder, EnemySpawner and the minimap types have no include named after them above; they
// come in through the other headers, so an include that looks unused may still be needed.
void RegisterLevelComponents(ComponentRegistry& registry) {
    registry.Add<ZorviLevelManager, FloorBuilder, EnemySpawner, EnemyReviveManager>();
    registry.Add<ZorviSpawnPointGenerator, ZorviEvery3SelectionRule>();
    registry.Add<ZorviMiniMapGenerator, ZorviMiniMapRebuilder, ZorviMiniMapCameraTracker, ZorviMiniMapView>();
    registry.Add<DoubleDoorGateManager, SlideDoorGateManager, WarpPotalEnd>();
    registry.Add<ZorviDropItem, ZorviPickableItem, ZorviTreasureBox>();
}

}  // namespace zorvi
