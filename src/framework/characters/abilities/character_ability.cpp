/*
 * Fetches the ability's character and motor before Initialization() runs, so overrides may use
 * both.
 */
#include "framework/characters/abilities/character_ability.h"

#include "engine/scene/game_object.h"

namespace framework {

void CharacterAbility::OnCreate() {
    character = &Object().Require<Character>();
    motor = &character->Motor();
    Initialization();
}

}  // namespace framework
