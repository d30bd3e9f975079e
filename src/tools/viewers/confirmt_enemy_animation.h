#pragma once

#include "model/characters/enemy_character_manager.h"
#include "runtime/character/zorvi_character.h"
#include "tools/common/tool_behaviour.h"

namespace zorvi {

/// Sets one enemy at a time on a hero whom nothing hurts. The arrows change the enemy; holding 1 or 2 slows time.
class ConfirmtEnemyAnimation : public ToolBehaviour {
public:
    static constexpr char SAVE_KEY_LAST_USED_ENEMY_INDEX[] = "SAVE_KEY_LAST_USED_ENEMY_INDEX";

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void SpawnHero();
    void SpawnEnemy(int index);
    GameObject& Spawn(std::string_view path, const GameObject& place) const;

    Ref<GameObject> PlayerSpawnPosition, EnemySpawnPosition, CharacterSpawnArea;
    int enemyIndex = 0;
    EnemyCharacterManager EnemyCharacterManagerMaster;
    Ref<GameObject> EnemyObj;
    Ref<ZorviCharacter> PlayerZorviCharacter;
};

}  // namespace zorvi
