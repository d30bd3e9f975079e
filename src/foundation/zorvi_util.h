#pragma once

// ZorviUtil: the small operations that need no scene. Those that do are in foundation/util/scene_helpers.h.
#include "foundation/store/backup_values.h"
#include "foundation/store/prefs_key.h"
#include "foundation/text/placeholders.h"
#include "foundation/util/calendar.h"
#include "foundation/util/chance.h"
#include "foundation/util/colors.h"
#include "foundation/util/debug_message.h"
#include "foundation/util/display_names.h"
#include "foundation/util/formatting.h"
#include "foundation/util/platform_queries.h"
#include "foundation/util/value_text.h"
