/*
 * Stages a fight for watching animations: one hero for the whole run and one enemy that is
 * replaced on an arrow press. OnStart must spawn the hero before the enemy, because SpawnEnemy
 * hands the hero to it. Records are cloned from the game's managers, and the enemy index is kept
 * in the settings store between runs.
 */
#include "tools/viewers/confirmt_enemy_animation.h"

#include "engine/render/highlight.h"
#include "model/zorvi_game_manager.h"
#include "runtime/combat/zorvi_health_bar.h"

namespace zorvi {
namespace {

constexpr Vec3 OUT_OF_VIEW{0, 100, 0};

/// A copy, so that nothing which happens here can be saved. The first slot stands in while none is selected.
std::shared_ptr<PlayerCharacter> BorrowSlot(const PlayerCharacterManager& slots) {
    return slots.Items.at(std::max(slots.SelectIndex(), 0))->Clone();
}

}  // namespace

void ConfirmtEnemyAnimation::Describe(Fields& fields) {
    ToolBehaviour::Describe(fields);
    BIND(fields, PlayerSpawnPosition, EnemySpawnPosition, CharacterSpawnArea);
}

void ConfirmtEnemyAnimation::OnStart() {
    EnemyCharacterManagerMaster = ZorviGameManager::Of(*this).EnemyCharacterManagerMaster().Clone();
    SpawnHero();
    // A stored index past the end of the list becomes 0 in TurnOver.
    SpawnEnemy(LoadIndex(SAVE_KEY_LAST_USED_ENEMY_INDEX));
}

void ConfirmtEnemyAnimation::OnUpdate() {
    SlowWhileHeld(Key::Digit1, 0.1f);
    SlowWhileHeld(Key::Digit2, 0.3f);
    if (const int step = ArrowStep()) {
        SpawnEnemy(enemyIndex + step);
        // Saved after the spawn, which has wrapped enemyIndex into range.
        StoreIndex(SAVE_KEY_LAST_USED_ENEMY_INDEX, enemyIndex);
    }
}

void ConfirmtEnemyAnimation::SpawnHero() {
    const auto slot = BorrowSlot(ZorviGameManager::Of(*this).PlayerCharacterManager());
    GameObject& body = Spawn(slot->GetCharacterTemplatePath(), *PlayerSpawnPosition);
    PlayerZorviCharacter = &body.Require<ZorviCharacter>();
    PlayerZorviCharacter->InitPlayerCharacter(
        *slot, [](const AutoSkillInfo&) {}, [] {}, [] {});
    PlayerZorviCharacter->Health().immuneToDamage = true;
    body.GetInChildren<Highlight>()->SetEnabled(false);
}

void ConfirmtEnemyAnimation::SpawnEnemy(int index) {
    if (EnemyObj) {
        // Switched off first, so the old enemy is inactive before its successor appears, whenever
        // the destruction takes effect.
        EnemyObj->SetActive(false);
        EnemyObj->Destroy();
    }
    const auto& records = EnemyCharacterManagerMaster.Items;
    enemyIndex = TurnOver(index, records.size());
    // Each spawn gets its own clone, so that the fight works on that and not on the listed record.
    const std::shared_ptr<EnemyCharacter> record = records[enemyIndex]->Clone();
    EnemyObj = &Spawn(record->GetCharacterTemplatePath(), *EnemySpawnPosition);
    // Moved away rather than switched off, so the health bar stays active.
    EnemyObj->GetInChildren<ZorviHealthBar>()->GetTransform().SetLocalPosition(OUT_OF_VIEW);
    EnemyObj->Require<ZorviCharacter>().InitEnemyCharacter(
        record, *PlayerZorviCharacter, [](int64_t) {}, [] {});
    Announce(fmt::format("Enemy_{}  {}", record->CharacterID, record->CharacterName()), enemyIndex, records.size());
}

GameObject& ConfirmtEnemyAnimation::Spawn(std::string_view path, const GameObject& place) const {
    return GetWorld().Instantiate(path, place.transform.Position(), NO_ROTATION, CharacterSpawnArea);
}

}  // namespace zorvi
