/*
 * Enters the five component types of the effects in the registry it is given, so that they are
 * registered from one place.
 */
#include "ui/effects/components.h"

#include "ui/effects/entrance.h"
#include "ui/effects/long_tap_control.h"
#include "ui/effects/material_tiling_offset.h"
#include "ui/effects/message_manager.h"
#include "ui/effects/ui_effect_manager.h"

namespace zorvi {

void RegisterEffectComponents(ComponentRegistry& registry) {
    registry.Add<Entrance, LongTapControl, MessageManager>();
    registry.Add<UIEffectManager, MaterialTilingOffset>();
}

}  // namespace zorvi
