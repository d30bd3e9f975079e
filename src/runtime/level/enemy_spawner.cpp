/*
 * Fills a floor with the enemies of the selected dungeon's placement list. GenerateEnemy shuffles
 * the tagged spawn points, then for each enemy MakeRecord prepares the data and Spawn gives it a
 * body under this object. Both share `records`: Spawn appends to it and MakeRecord counts the rare
 * monsters in it. The floor must already stand, since the points are found by tag, and
 * RemoveAllEnemy has to run before the next floor is filled.
 */
#include "runtime/level/enemy_spawner.h"

#include "engine/render/effects/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "foundation/co.h"
#include "foundation/zorvi_util.h"
#include "framework/feedback/feedback_player.h"

namespace zorvi {
namespace {

constexpr Color RARE_MONSTER_AURA = Color::FromRgb(0x0E5A21);

// Takes a Ref because the enemy may be gone by the next frame. Only a rare monster's aura is
// recoloured; an arena enemy plays the same feedback in the colours of its template.
Task ShowAuraNextFrame(Ref<GameObject> enemy, bool isRare) {
    co_await NextFrame();
    if (!enemy) co_return;
    if (isRare) {
        if (const GameObject* lightning = enemy->FindChild("AuraFeedback/Lightning aura"))
            lightning->Require<ParticleSystem>().startColor = RARE_MONSTER_AURA;
        else
            ZorviUtil::DebugMessage("RareMonsterEffect not found!!", DebugMessageType::Error);
    }
    Ref(enemy->FindChild("AuraFeedback"))->Require<FeedbackPlayer>().Play();
}

}  // namespace

void EnemySpawner::GenerateEnemy(const PlayerCharacter& hero, ZorviCharacter& heroBody, const Handlers& handlers) {
    std::vector<GameObject*> points = GetWorld().FindAllWithTag(CO::TAG_SPAWN_POS_ENEMY);
    // The point iterator below has no bound of its own. This check covers it as long as the total
    // equals the sum of the placement counts.
    if (std::ssize(points) < hero.DungeonManager.GetLastSelectedDungeonTotalEnemyCount())
        throw ResourceError("the floor has fewer spawn points than enemies");
    // With five points and three enemies, the first three after the shuffle are used and two stay
    // empty, so both the places and who stands where vary.
    ZorviUtil::ShuffleArray(GetWorld().random, points);

    auto point = points.begin();
    for (const auto& [id, count] : hero.DungeonManager.GetLastSelectedDungeonEnemyPlacementInfoList())
        for (int made = 0; made < count; ++made) Spawn(MakeRecord(id, hero), (*point++)->transform, heroBody, handlers);
}

void EnemySpawner::RemoveAllEnemy() {
    // Bodies, proximity list and records describe the same enemies and are emptied together.
    // Records left behind would use up the next floor's allowance of rare monsters.
    Object().DestroyChildren();
    proximityManager->ControlledObjects.clear();
    records.Clear();
}

void EnemySpawner::Describe(Fields& fields) {
    BIND(fields, proximityManager);
}

std::shared_ptr<EnemyCharacter> EnemySpawner::MakeRecord(const std::string& id, const PlayerCharacter& hero) const {
    const auto master = hero.masters.EnemyCharacterManagerMaster.GetEnemy(id);
    if (!master) throw ResourceError(fmt::format("the placement names the unknown enemy {}", id));
    // Difficulty and mode are applied to a clone, so that the master entry can serve the next
    // enemy of this id.
    std::shared_ptr<EnemyCharacter> record = master->Clone();
    record->StatusManager->ReflectDifficulty(hero.SelectDifficulty);

    const auto isRare = [](const auto& enemy) { return enemy->StatusManager->IsRareMonsterMode; };
    // The arena rules out the rare mode altogether. Elsewhere the chance is rolled last, only for
    // an ordinary enemy while the limit has room. The count is up to date because Spawn stores
    // each record before the next one is made.
    if (hero.DungeonManager.CurrentDungeonInfo().IsArena())
        record->StatusManager->ChangeArenaMode();
    else if (std::ranges::count_if(records.Items, isRare) < CO::MAX_GENERATE_RARE_MONSTER_COUNT && !record->IsBoss &&
             ZorviUtil::IsHit(GetWorld().random, CO::GENERATE_RARE_MONSTER_PERCENT))
        record->StatusManager->ChangeRareMonsterMode();
    return record;
}

void EnemySpawner::Spawn(const std::shared_ptr<EnemyCharacter>& record, const Transform& point,
                         ZorviCharacter& heroBody, const Handlers& handlers) {
    GameObject& body =
        GetWorld().Instantiate(record->GetCharacterTemplatePath(), point.Position(), point.Rotation(), &Object());
    const EnemyStatusManager& status = *record->StatusManager;
    // The aura waits a frame, so InitEnemyCharacter below has run before it plays.
    if (status.IsArenaMode || status.IsRareMonsterMode) StartTask(ShowAuraNextFrame(body, status.IsRareMonsterMode));
    records.Items.push_back(record);

    // The arena is tested first, so a boss fighting there reports to arenaDeath and not to
    // bossDeath. An ordinary enemy gets an empty handler and brings only experience.
    const auto onDeath = status.IsArenaMode ? handlers.arenaDeath : record->IsBoss ? handlers.bossDeath : nullptr;
    body.Require<ZorviCharacter>().InitEnemyCharacter(record, heroBody, handlers.giveExp, onDeath);
    proximityManager->AddControlledObject(body.Require<ZorviProximityManaged>());
}

}  // namespace zorvi
