/*
 * Passes one registry through the register function of each group of game components, so that
 * scenes and templates can name them. InstallGame calls it once the foundation is in the world.
 */
#include "app/components.h"

#include "foundation/components.h"
#include "framework/components.h"
#include "framework/dungeon/components.h"
#include "model/components.h"
#include "runtime/character/components.h"
#include "runtime/combat/components.h"
#include "runtime/level/components.h"
#include "runtime/skills/components.h"
#include "tools/components.h"
#include "ui/common/components.h"
#include "ui/dialogs/components.h"
#include "ui/effects/components.h"
#include "ui/hud/components.h"
#include "ui/scenes/components.h"

namespace zorvi {

// A new group needs its header above and its call here; without the call, the registry does not
// learn its names from this function.
void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterActionComponents(registry);
    RegisterDungeonComponents(registry);
    RegisterFoundationComponents(registry);
    RegisterModelComponents(registry);

    RegisterCharacterComponents(registry);
    RegisterCombatComponents(registry);
    RegisterSkillComponents(registry);
    RegisterLevelComponents(registry);

    RegisterEffectComponents(registry);
    RegisterCommonComponents(registry);
    RegisterHudComponents(registry);
    RegisterDialogComponents(registry);
    RegisterSceneComponents(registry);
    RegisterToolComponents(registry);
}

}  // namespace zorvi
