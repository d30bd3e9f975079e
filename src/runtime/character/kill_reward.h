#pragma once

#include "engine/scene/game_object.h"
#include "model/characters/enemy_character.h"
#include "model/characters/player_character.h"

namespace zorvi {

/// Published on the world's event bus when a dead enemy leaves something. The floor spawns the pickup.
struct RewardDropped {
    GameObject& source;
    const ItemBase& item;
    DropCounts counts;
};

RewardRules RewardRulesFor(const EnemyCharacter& enemy);

/// Counts the kill in the hero's monster book and quests, and draws what `corpse` leaves.
void PayKillReward(GameObject& corpse, const EnemyCharacter& enemy, PlayerCharacter& hero);

}  // namespace zorvi
