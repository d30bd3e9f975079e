#pragma once

#include <functional>
#include <memory>

#include "framework/characters/character.h"
#include "model/characters/enemy_character.h"
#include "model/characters/player_character.h"

namespace zorvi {

/// Who a body stands for. This is the side of ZorviCharacter that its health, abilities and brain depend on.
class Fighter : public Character {
public:
    /// The slot of the hero or of a menu preview; null for an enemy.
    std::shared_ptr<zorvi::PlayerCharacter> PlayerCharacter;
    /// This spawn's own record; null unless it is an enemy.
    std::shared_ptr<zorvi::EnemyCharacter> EnemyCharacter;
    bool IsInDungeonPlayerCharacter = false;
    /// Hero only: raised after its HP, SP or level have changed.
    std::function<void()> RefreshPlayerInfoArea;

    bool IsPlayerCharacter() const { return PlayerCharacter != nullptr; }
    bool IsEnemyCharacter() const { return EnemyCharacter != nullptr; }
    bool IsInitStatusManager() const { return IsPlayerCharacter() || IsEnemyCharacter(); }

    /// Throws until the body has been given a record.
    zorvi::StatusManager& StatusManager() const {
        if (PlayerCharacter) return *PlayerCharacter->StatusManager;
        if (EnemyCharacter) return *EnemyCharacter->StatusManager;
        throw std::runtime_error("StatusManager not found!");
    }

    bool IsAlive() const { return StatusManager().HP() > 0 && Condition() != ConditionState::Dead; }
    bool IsDead() const { return !IsAlive(); }
    bool IsMoving() const { return movementState == MovementState::Walking || movementState == MovementState::Running; }
};

}  // namespace zorvi
