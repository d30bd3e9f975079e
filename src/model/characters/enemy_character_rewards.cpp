/*
 * Draws what a defeated enemy gives. GetRewardItem tries the item slots first, then falls back on
 * a consolation or the first slot, and lets the item master make the item. The count methods
 * separately draw amounts of gems, gold and crystals, scaled by difficulty.
 */
#include "foundation/co.h"
#include "foundation/zorvi_util.h"
#include "model/characters/enemy_character.h"
#include "model/rounding.h"

namespace zorvi {
namespace {

using ZorviUtil::IsHit;

constexpr std::array SLOT_PERCENTS = {CO::GET_DROP_PERCENT_OF_ITEM_1, CO::GET_DROP_PERCENT_OF_ITEM_2,
                                      CO::GET_DROP_PERCENT_OF_ITEM_3, CO::GET_DROP_PERCENT_OF_ITEM_4,
                                      CO::GET_DROP_PERCENT_OF_ITEM_5, CO::GET_DROP_PERCENT_OF_ITEM_6};
/// The slots before it hold the common rewards.
constexpr int FIRST_RARE_SLOT = 2;

float RareDropRate(const RewardRules& rules) {
    return rules.isDropPercentUPwithoutGemGold ? CO::ARENA_MODE_EQUIP_DROP_UP_RATE : 1.0f;
}

float SlotPercent(int slot, const RewardRules& rules) {
    // The even share takes no rare bonus.
    if (rules.isEvenDropPercent) return 100.0f / CO::ENEMY_DROP_ITEM_COUNT;
    return SLOT_PERCENTS[slot] * (slot >= FIRST_RARE_SLOT ? RareDropRate(rules) : 1.0f);
}

int DropCount(float drawn, Difficulty difficulty) {
    // The amount is raised to at least 1 before scaling, and the product is rounded up: a draw of
    // 0.3 rounds to 0, becomes 1, and at a rate of 1.5 gives 2.
    return CeilToInt(std::max(1, RoundToInt(drawn)) * RulesOf(difficulty).dropCountRate);
}

}  // namespace

ItemPtr EnemyCharacter::GetRewardItem(const RewardRules& rules, Difficulty difficulty) const {
    std::string itemID = DrawRewardSlot(rules);
    // When a miss isn't allowed, the first slot stands in for it, so a failed draw still yields an
    // item.
    if (itemID.empty()) itemID = rules.isContainMiss ? DrawConsolation(rules) : DropItemIDArray.front();
    if (itemID.empty()) return nullptr;
    return itemMaster->GetLotteryRarityItem(itemID, rules.isRareOnly, rules.isSRorHigher, difficulty);
}

std::string EnemyCharacter::DrawRewardSlot(const RewardRules& rules) const {
    if (rules.isEvenDropPercent && !rules.isContainMiss)
        return DropItemIDArray[context->random.Range(rules.isContainSlot1_2 ? 0 : FIRST_RARE_SLOT,
                                                     CO::ENEMY_DROP_ITEM_COUNT)];
    // Runs from the last slot down with a roll for each, and the first hit wins. A slot's real
    // chance thus shrinks with those tried before it: 20 percent behind a slot of 10 percent comes
    // to 18.
    for (int slot = CO::ENEMY_DROP_ITEM_COUNT - 1; slot >= 0; --slot)
        if (IsHit(context->random, SlotPercent(slot, rules))) return DropItemIDArray[slot];
    return {};
}

std::string EnemyCharacter::DrawConsolation(const RewardRules& rules) const {
    Random& random = context->random;
    // These rolls are also made in turn, so gems are tried only after gold has missed, and the
    // crystal comes last.
    if (rules.isContainGoldGem && IsHit(random, CO::GET_DROP_PERCENT_OF_GOLD)) return CO::ITEM_ID_GOLD;
    if (rules.isContainGoldGem && IsHit(random, CO::GET_DROP_PERCENT_OF_GEM)) return CO::ITEM_ID_GEM;
    if (IsHit(random, CO::GET_DROP_PERCENT_OF_CRYSTAL * RareDropRate(rules)))
        return CrystalItemID(StatusManager->ElementType);
    return {};
}

int EnemyCharacter::DropGemCount(Difficulty difficulty) const {
    const float share = context->random.Range(CO::GET_DROP_COUNT_GEM_PERCENT_MIN, CO::GET_DROP_COUNT_GEM_PERCENT_MAX);
    // The cap applies before the share, so gems above it add nothing.
    return DropCount(share * std::min(Gem, CO::MAX_DROP_GEM_COUNT), difficulty);
}

int EnemyCharacter::DropGoldCount(Difficulty difficulty) const {
    const float share = context->random.Range(CO::GET_DROP_COUNT_GOLD_PERCENT_MIN, CO::GET_DROP_COUNT_GOLD_PERCENT_MAX);
    return DropCount(share * Gold, difficulty);
}

int EnemyCharacter::DropCrystalCount(Difficulty difficulty) const {
    const float share =
        context->random.Range(CO::GET_DROP_COUNT_CRYSTAL_PERCENT_MIN, CO::GET_DROP_COUNT_CRYSTAL_PERCENT_MAX);
    return DropCount(std::ceil(StatusManager->Level / CO::DROP_CRYSTAL_COUNT_BASE_LV_FACTOR) * share, difficulty);
}

DropCounts EnemyCharacter::DrawDropCounts(Difficulty difficulty) const {
    // Braces evaluate their items from left to right, which fixes the order of the random draws.
    return {DropGemCount(difficulty), DropGoldCount(difficulty), DropCrystalCount(difficulty)};
}

}  // namespace zorvi
