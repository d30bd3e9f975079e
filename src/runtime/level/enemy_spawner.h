#pragma once

#include "model/characters/player_character.h"
#include "runtime/character/zorvi_character.h"
#include "runtime/combat/zorvi_proximity_manager.h"

namespace zorvi {

/// Puts a floor's enemies, as children of its object, on the floor's spawn points.
class EnemySpawner : public Component {
public:
    struct Handlers {
        std::function<void(int64_t)> giveExp;
        std::function<void()> bossDeath;
        std::function<void()> arenaDeath;
    };

    /// Each gets a point of its own, scaled for the hero's difficulty. At most one is a rare monster, and never a boss
    /// or in the arena. An unknown enemy, or too few points, is an error.
    void GenerateEnemy(const PlayerCharacter& hero, ZorviCharacter& heroBody, const Handlers& handlers);
    void RemoveAllEnemy();

    const EnemyCharacterManager& Records() const { return records; }

    void Describe(Fields& fields) override;

private:
    std::shared_ptr<EnemyCharacter> MakeRecord(const std::string& id, const PlayerCharacter& hero) const;
    void Spawn(const std::shared_ptr<EnemyCharacter>& record, const Transform& point, ZorviCharacter& heroBody,
               const Handlers& handlers);

    Ref<ZorviProximityManager> proximityManager;
    EnemyCharacterManager records;
};

}  // namespace zorvi
