#pragma once

#include "model/characters/enemy_character.h"

namespace zorvi {

/// A list of enemies: the master, a slot's monster book, or those spawned on a floor. It saves the kill counts.
class EnemyCharacterManager final : public SaveData {
public:
    EnemyCharacterManager() = default;
    EnemyCharacterManager(EnemyCharacterManager&&) = default;
    EnemyCharacterManager& operator=(EnemyCharacterManager&&) = default;

    void LoadFromFile(const ModelContext& context, const ItemManager& itemMaster, const Table& table);
    EnemyCharacterManager Clone() const;
    void Clear() { Items.clear(); }

    /// Null when there is none.
    std::shared_ptr<EnemyCharacter> GetEnemy(std::string_view characterID) const;
    /// Throws when the list is empty.
    std::shared_ptr<EnemyCharacter> GetRandomEnemy(Random& random) const;
    /// 0 to 100.
    float GetPercentageOfMonsterTypeKill() const;

    void Write(SaveWriter& out, int slot) const override;
    void Read(const SaveReader& in, int slot) override;

    std::vector<std::shared_ptr<EnemyCharacter>> Items;
};

}  // namespace zorvi
