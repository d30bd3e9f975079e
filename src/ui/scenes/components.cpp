/*
 * Adds the scene managers, the dungeon's level view, the screen fader and the loading manager to
 * the given registry, so that one call registers them together.
 */
#include "ui/scenes/components.h"

#include "framework/scenes/screen_fader.h"
#include "ui/scenes/dungeon_level_view.h"
#include "ui/scenes/dungeon_scene_manager.h"
#include "ui/scenes/home_scene_manager.h"
#include "ui/scenes/top_scene_manager.h"
#include "ui/scenes/zorvi_scene_loading_manager.h"

namespace zorvi {

void RegisterSceneComponents(ComponentRegistry& registry) {
    registry.Add<ScreenFader>();
    registry.Add<ZorviSceneLoadingManager>();
    registry.Add<TopSceneManager, HomeSceneManager, DungeonSceneManager, DungeonLevelView>();
}

}  // namespace zorvi
