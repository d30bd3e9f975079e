/*
 * Enters the component types of the HUD in the registry it is given, so that they are registered
 * from one place.
 */
#include "ui/hud/components.h"

#include "ui/hud/attack_controls.h"
#include "ui/hud/buff_icon_manager.h"
#include "ui/hud/dungeon_title_manager.h"
#include "ui/hud/frame_blood_manager.h"
#include "ui/hud/item_shortcuts.h"
#include "ui/hud/key_hint.h"
#include "ui/hud/skill_shortcuts.h"
#include "ui/hud/zorvi_touch_repositionable_joystick.h"

namespace zorvi {

void RegisterHudComponents(ComponentRegistry& registry) {
    // HudButtonSet, CooldownButton and ItemButton have no include of their own name here; they
    // come in through the other headers.
    registry.Add<HudButtonSet, CooldownButton, ItemButton, KeyHint, ZorviTouchRepositionableJoystick>();
    registry.Add<AttackControls, ItemShortcuts, SkillShortcuts>();
    registry.Add<BuffIconArea, BuffIconManager, DungeonTitleManager, FrameBloodManager>();
}

}  // namespace zorvi
