/*
 * Holds a list of shared enemies, finds or draws from it, and saves their kill counts per slot.
 * LoadFromFile or Clone fills the list; Read then only updates the enemies already in it, so it
 * has to come afterwards.
 */
#include "model/characters/enemy_character_manager.h"

#include "foundation/zorvi_util.h"
#include "model/lookup.h"

namespace zorvi {
namespace {

std::string KillCountKey(const EnemyCharacter& enemy, int slot) {
    return ZorviUtil::GetPrefsKey("P_K_EMY_KILL_CNT", enemy.CharacterID, slot);
}

}  // namespace

void EnemyCharacterManager::LoadFromFile(const ModelContext& context, const ItemManager& itemMaster,
                                         const Table& table) {
    for (const TableRow& row : table) Items.push_back(std::make_shared<EnemyCharacter>(context, itemMaster, row));
}

EnemyCharacterManager EnemyCharacterManager::Clone() const {
    EnemyCharacterManager copy;
    // Clones the enemies themselves, so a kill counted in the copy doesn't show in the source.
    for (const auto& enemy : Items) copy.Items.push_back(enemy->Clone());
    return copy;
}

std::shared_ptr<EnemyCharacter> EnemyCharacterManager::GetEnemy(std::string_view characterID) const {
    // The caller gets the listed enemy itself, not a copy, and changes to it are seen here.
    const auto* enemy = FindRecord(Items, &EnemyCharacter::CharacterID, characterID);
    return enemy ? *enemy : nullptr;
}

std::shared_ptr<EnemyCharacter> EnemyCharacterManager::GetRandomEnemy(Random& random) const {
    if (Items.empty()) throw std::runtime_error("Enemy list is empty");
    return random.Pick(Items);
}

float EnemyCharacterManager::GetPercentageOfMonsterTypeKill() const {
    if (Items.empty()) return 0.0f;
    // Counts kinds, not kills: 3 of 12 enemies killed at least once give 25.
    return static_cast<float>(std::ranges::count_if(Items, &EnemyCharacter::IsKilled)) / Items.size() * 100.0f;
}

void EnemyCharacterManager::Write(SaveWriter& out, int slot) const {
    for (const auto& enemy : Items) out.Write(KillCountKey(*enemy, slot), enemy->KillCount);
}

void EnemyCharacterManager::Read(const SaveReader& in, int slot) {
    // An enemy without a saved entry goes back to 0.
    for (const auto& enemy : Items)
        enemy->KillCount = in.NotNegative(in.Optional(KillCountKey(*enemy, slot), 0), "kill count");
}

}  // namespace zorvi
