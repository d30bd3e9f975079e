#pragma once

#include "model/characters/player_character.h"
#include "model/characters/player_info.h"

namespace zorvi {

struct PickUpResult {
    bool isTaken = false;
    bool isMoney = false;
    /// What was gained, or why not.
    std::string message;
};

/// Credits a drop to the wallet or the hero's items, as far as there is room. Nothing is saved.
PickUpResult PickUp(const ItemBase& item, PlayerCharacter& hero, PlayerInfo& wallet, const TextManager& texts);

}  // namespace zorvi
