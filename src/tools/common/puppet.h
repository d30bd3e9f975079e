#pragma once

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace zorvi {

/// Leaves a character its looks, its animator and its feedbacks, and takes away all that moves, thinks or fights, with
/// its bars and its outline.
void MakePuppet(GameObject& character);

}  // namespace zorvi
