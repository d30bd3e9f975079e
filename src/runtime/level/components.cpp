#include "runtime/level/components.h"

#include "runtime/level/door_gates.h"
#include "runtime/level/floor_builder.h"
#include "runtime/level/zorvi_every3_selection_rule.h"
#include "runtime/level/zorvi_mini_map.h"
#include "runtime/level/zorvi_spawn_point_generator.h"

namespace zorvi {
namespace {

struct Inert : Component {};

}  // namespace

void RegisterLevelComponents(ComponentRegistry& registry) {
    registry.Add<FloorBuilder, ZorviSpawnPointGenerator, ZorviEvery3SelectionRule>();
    registry.Add<ZorviMiniMapGenerator, ZorviMiniMapRebuilder, ZorviMiniMapCameraTracker, ZorviMiniMapView>();
    registry.Add<DoubleDoorGateManager, SlideDoorGateManager>();
    registry.Add<Inert>("WarpPotalEnd");
    registry.Add<Inert>("ZorviTreasureBox");
}

}  // namespace zorvi
