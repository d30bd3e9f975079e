#pragma once

#include <vector>

#include "framework/characters/character.h"

namespace framework {

/// The characters that the player steers, kept once in a world. The game enlists them.
class PlayerRoster {
public:
    void Add(Character& player) {
        std::erase(players, nullptr);
        players.emplace_back(player);
    }

    /// The oldest active one, or null.
    Character* First() const {
        for (Character* player : players)
            if (player && player->Object().IsActive()) return player;
        return nullptr;
    }

private:
    std::vector<Ref<Character>> players;
};

}  // namespace framework
