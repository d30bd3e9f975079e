/*
 * Enters the tools' components in the registry, in groups that follow the folders common, capture
 * and viewers. IconMake is not listed, as an abstract class cannot be created; its two concrete
 * kinds are. A new component needs an entry here.
 */
#include "tools/components.h"

#include "tools/capture/character_screen_shot.h"
#include "tools/capture/icon_fit.h"
#include "tools/capture/icon_make.h"
#include "tools/capture/viewfinder.h"
#include "tools/common/enemy_lineup.h"
#include "tools/viewers/circle_deployer.h"
#include "tools/viewers/confirmt_enemy_animation.h"
#include "tools/viewers/enemy_aura_size_adjust_manager.h"
#include "tools/viewers/player_character_equip_select_manager.h"
#include "tools/viewers/select_effect.h"

namespace zorvi {

void RegisterToolComponents(ComponentRegistry& registry) {
    registry.Add<EnemyLineup>();
    registry.Add<CharacterScreenShot, EnemyIconMake, EquipIconMake, IconFit, Viewfinder>();
    registry.Add<CircleDeployer, ConfirmtEnemyAnimation, EnemyAuraSizeAdjustManager, PlayerCharacterEquipSelectManager,
                 SelectEffect>();
}

}  // namespace zorvi
