/*
 * Opens a chest once and pays out its reward. A contact counts when the other object carries a hit
 * volume whose owner is tagged as the player, so merely walking into the chest does nothing.
 * Opening plays its effects, schedules the removal and drops the reward at once, while the chest
 * is still visible.
 */
#include "runtime/level/zorvi_treasure_box.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/highlight.h"
#include "engine/scene/fields.h"
#include "framework/health/hit_volume.h"
#include "runtime/level/level_audio.h"
#include "runtime/level/zorvi_drop_item.h"
#include "runtime/level/zorvi_level_manager.h"

namespace zorvi {
namespace {

constexpr float VANISH_SECONDS = 2;
constexpr RewardRules CHEST_REWARD{.isContainSlot1_2 = true, .isEvenDropPercent = true};

}  // namespace

void ZorviTreasureBox::Describe(Fields& fields) {
    BIND(fields, openEffect);
}

void ZorviTreasureBox::OnContactEnter(GameObject& other) {
    const auto* hit = other.Get<HitVolume>();
    if (!isOpened && hit && hit->owner && hit->owner->Tag() == "Player") Open();
}

void ZorviTreasureBox::Open() {
    isOpened = true;
    Object().Require<Highlight>().HitFlash();
    AudioOf(*this).PlaySound(SoundType::Damage);
    Object().Require<Animator>().SetTrigger("Open");
    AudioOf(*this).PlaySound(SoundType::OpenTreasureBox);
    openEffect->SetActive(true);
    // The opened chest stops colliding right away, though it stays in the scene until the delay
    // below has passed.
    Object().Require<BoxCollider>().SetEnabled(false);
    After(VANISH_SECONDS, [this] { Object().Destroy(); });
    DropReward();
}

void ZorviTreasureBox::DropReward() {
    const ZorviLevelManager& level = ZorviLevelManager::Of(*this);
    const Difficulty difficulty = level.Hero().SelectDifficulty;
    const auto enemy = level.DungeonEnemyCharacterManager().GetRandomEnemy(GetWorld().random);
    // The item and its counts come from the same enemy at the same difficulty. When that enemy
    // yields no item, the chest is empty.
    if (const ItemPtr reward = enemy->GetRewardItem(CHEST_REWARD, difficulty))
        GenerateItem(Object(), *reward, enemy->DrawDropCounts(difficulty));
}

}  // namespace zorvi
