#include "tools/components.h"

#include "tools/capture/icon_fit.h"
#include "tools/capture/icon_make.h"
#include "tools/capture/viewfinder.h"
#include "tools/common/enemy_lineup.h"

namespace zorvi {

void RegisterToolComponents(ComponentRegistry& registry) {
    registry.Add<EnemyLineup>();
    registry.Add<EnemyIconMake, EquipIconMake, IconFit, Viewfinder>();
}

}  // namespace zorvi
