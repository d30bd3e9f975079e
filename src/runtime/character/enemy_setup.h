#pragma once

#include "engine/scene/game_object.h"
#include "model/characters/enemy_character.h"

namespace zorvi {

/// Hands an enemy's record to the parts of its body: the health bar, the legs and the brain. Shifts the record's
/// weapon chances for the difficulty, so it is called once for a spawn.
void SetUpEnemy(GameObject& body, EnemyCharacter& enemy, Difficulty difficulty);

}  // namespace zorvi
