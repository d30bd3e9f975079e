/*
 * Adds the dungeon's generator and stage to a registry, separately from the action kit.
 */
#include "framework/dungeon/components.h"

#include "framework/dungeon/dungeon_generator.h"
#include "framework/dungeon/dungeon_stage.h"

namespace framework {

void RegisterDungeonComponents(ComponentRegistry& registry) {
    registry.Add<DungeonGenerator, DungeonStage>();
}

}  // namespace framework
