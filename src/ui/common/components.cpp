/*
 * Makes the shared widget components known to the registry.
 */
#include "ui/common/components.h"

#include "ui/common/character_figure.h"
#include "ui/common/dialog_character_move_manager.h"
#include "ui/common/player_info_area_manager.h"
#include "ui/common/popup_manager.h"
#include "ui/common/pulse.h"

namespace zorvi {

void RegisterCommonComponents(ComponentRegistry& registry) {
    registry.Add<Portrait, CharacterFrameManager, PlayerInfoAreaManager>();
    registry.Add<PopupManager, PopupMessage>();
    registry.Add<Pulse>();
    registry.Add<CharacterFigure>();
    // Builds on the "Rect" entry, which is looked up and dereferenced here, so it must have been
    // registered before this function runs.
    registry.Add<DialogCharacterMoveManager>("DialogCharacterMoveManager").With(*registry.Find("Rect"));
}

}  // namespace zorvi
