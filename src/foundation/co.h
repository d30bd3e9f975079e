#pragma once

// CO: the game's compiled-in numbers, names and small tables.
#include "foundation/constants/backup.h"
#include "foundation/constants/colors.h"
#include "foundation/constants/columns.h"
#include "foundation/constants/combat.h"
#include "foundation/constants/conventions.h"
#include "foundation/constants/dungeons.h"
#include "foundation/constants/items.h"
#include "foundation/constants/paths.h"
#include "foundation/constants/player.h"
#include "foundation/constants/scaling.h"
