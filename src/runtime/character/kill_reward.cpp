/*
 * Settles a kill: counts it for the hero, turns the enemy's traits into rules for the draw, and
 * publishes the drawn item.
 */
#include "runtime/character/kill_reward.h"

#include "engine/scene/world.h"

namespace zorvi {

RewardRules RewardRulesFor(const EnemyCharacter& enemy) {
    const bool boss = enemy.IsBoss;
    const bool rare = enemy.StatusManager->IsRareMonsterMode;
    const bool arena = enemy.StatusManager->IsArenaMode;
    // For a boss outside rare and arena mode, isContainMiss is false and isRareOnly and
    // isEvenDropPercent are true, while isSRorHigher stays false.
    return {.isContainMiss = !boss && !rare,
            .isContainSlot1_2 = !rare,
            .isContainGoldGem = !arena,
            .isRareOnly = boss || rare || arena,
            .isSRorHigher = rare,
            .isEvenDropPercent = boss || rare,
            .isDropPercentUPwithoutGemGold = arena};
}

void PayKillReward(GameObject& corpse, const EnemyCharacter& enemy, PlayerCharacter& hero) {
    hero.EnemyCharacterManager.GetEnemy(enemy.CharacterID)->IncKillCount();
    hero.QuestManager.DefeatEnemy(enemy.IsBoss);
    // The kill has been counted by now, so a draw without an item skips just the event.
    if (const ItemPtr reward = enemy.GetRewardItem(RewardRulesFor(enemy), hero.SelectDifficulty))
        corpse.GetWorld().events.Publish(RewardDropped{corpse, *reward, enemy.DrawDropCounts(hero.SelectDifficulty)});
}

}  // namespace zorvi
