#pragma once

#include "model/characters/enemy_weapon_info.h"
#include "model/items/item_manager.h"
#include "model/status/enemy_status_manager.h"

namespace zorvi {

/// How a reward is drawn from an enemy's six slots.
struct RewardRules {
    bool isContainMiss = false;     ///< There may be no reward.
    bool isContainSlot1_2 = false;  ///< An even draw includes the two common slots.
    bool isContainGoldGem = false;  ///< A miss may turn into gold or gems.
    bool isRareOnly = false;
    bool isSRorHigher = false;
    bool isEvenDropPercent = false;
    bool isDropPercentUPwithoutGemGold = false;
};

/// One row of the enemy table: as the master has it, with a slot's kill count, or scaled for one spawn.
class EnemyCharacter {
public:
    EnemyCharacter(const ModelContext& context, const ItemManager& itemMaster, const TableRow& row);

    std::shared_ptr<EnemyCharacter> Clone() const;

    const std::string& CharacterName() const { return context->texts.Get(MultiLanguageCharacterName); }
    /// The bad statuses that its attacks inflict, for the monster book.
    std::string EtcInfo() const;

    float WalkSpeedWithDifficulty(Difficulty difficulty) const;
    /// Makes the second weapon likelier on higher difficulties. Once for each spawn.
    void AdjustWeaponSelectPercentWithDificulty(Difficulty difficulty);

    bool IsKilled() const { return KillCount > 0; }
    void IncKillCount();

    /// Null for no reward.
    ItemPtr GetRewardItem(const RewardRules& rules, Difficulty difficulty) const;
    int DropGemCount(Difficulty difficulty) const;
    int DropGoldCount(Difficulty difficulty) const;
    int DropCrystalCount(Difficulty difficulty) const;
    /// The three above, drawn in that order.
    DropCounts DrawDropCounts(Difficulty difficulty) const;

    /// The secret icon until the enemy has been killed, unless forced.
    std::string GetThumbnailImagePath(bool isForceEnemyImage) const;
    static std::string GetSecretIconImagePath();
    std::string GetMonsterBookDetailImagePath() const;
    std::string GetCharacterTemplatePath() const;

    MultiLanguageString MultiLanguageCharacterName;
    std::string CharacterID;
    zorvi::EnemyWeaponInfoManager EnemyWeaponInfoManager;
    float WalkSpeed, RunSpeed;
    std::vector<std::string> DropItemIDArray;
    int Gem, Gold;
    bool IsBoss;
    std::shared_ptr<EnemyStatusManager> StatusManager;
    int KillCount = 0;

private:
    EnemyCharacter(const EnemyCharacter&) = default;

    std::string DrawRewardSlot(const RewardRules& rules) const;
    std::string DrawConsolation(const RewardRules& rules) const;

    const ModelContext* context;
    const ItemManager* itemMaster;
};

}  // namespace zorvi
