/*
 * Adds ZorviGameManager to the component registry that the caller passes in.
 */
#include "model/components.h"

#include "model/zorvi_game_manager.h"

namespace zorvi {

void RegisterModelComponents(ComponentRegistry& registry) {
    registry.Add<ZorviGameManager>();
}

}  // namespace zorvi
