#pragma once

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "foundation/prelude.h"
#include "foundation/shared_enums.h"
#include "foundation/tables/master_tables.h"
#include "foundation/text/text_manager.h"
#include "model/game_clock.h"

namespace zorvi {

/// What the rules need from outside. Records keep a pointer to it, so it has to outlive them.
struct ModelContext {
    const TextManager& texts;
    Random& random;
    const GameClock& clock;
};

using Table = std::vector<TableRow>;

}  // namespace zorvi
