/*
 * Builds an enemy from a table row and answers questions about its name, attacks, difficulty
 * scaling and image paths. The constructor rejects rows whose weapon chances or drop slots don't
 * add up, and the other methods rely on that. Clone gives a copy its own status, so that it can
 * change apart from its source.
 */
#include "model/characters/enemy_character.h"

#include "foundation/co.h"

namespace zorvi {

EnemyCharacter::EnemyCharacter(const ModelContext& context, const ItemManager& itemMaster, const TableRow& row)
    : MultiLanguageCharacterName(row.Languages(CO::CSV_INDEX_ENEMY_NAME_EN)),
      CharacterID(row.Text(CO::CSV_INDEX_ENEMY_ID)),
      WalkSpeed(row.Float(CO::CSV_INDEX_ENEMY_WALK_SPEED)),
      RunSpeed(row.Float(CO::CSV_INDEX_ENEMY_RUN_SPEED)),
      DropItemIDArray(row.List(CO::CSV_INDEX_ENEMY_DROP_ITEMS_ID, ',').Cells()),
      Gem(row.Int(CO::CSV_INDEX_ENEMY_GEM)),
      Gold(row.Int(CO::CSV_INDEX_ENEMY_GOLD)),
      IsBoss(row.Bool(CO::CSV_INDEX_ENEMY_IS_BOSS)),
      StatusManager(std::make_shared<EnemyStatusManager>(context.random, row.List(CO::CSV_INDEX_ENEMY_STATUS, ','))),
      context(&context),
      itemMaster(&itemMaster) {
    // Cells marked as none are skipped, so Items can be shorter than the range of cells. A row
    // without a weapon fails in Validate, as its chances add up to 0.
    for (int cell = CO::CSV_INDEX_ENEMY_WEAPON_INFO_1; cell <= CO::CSV_INDEX_ENEMY_WEAPON_INFO_3; ++cell)
        if (!row.IsNone(cell)) EnemyWeaponInfoManager.Items.emplace_back(row.List(cell, ','));
    EnemyWeaponInfoManager.Validate();
    // The reward draw indexes this array by slot number without a further check.
    if (DropItemIDArray.size() != CO::ENEMY_DROP_ITEM_COUNT) throw std::runtime_error("Invalid enemy item count");
}

std::shared_ptr<EnemyCharacter> EnemyCharacter::Clone() const {
    std::shared_ptr<EnemyCharacter> copy(new EnemyCharacter(*this));
    // The copy constructor copies just the shared pointer, which would leave both enemies with one
    // status. The context and item master stay shared and must outlive the copies.
    copy->StatusManager = StatusManager->Clone();
    return copy;
}

std::string EnemyCharacter::EtcInfo() const {
    using enum BadStatusType;
    std::vector<std::string> attacks;
    for (const EnemyWeaponInfo& weapon : EnemyWeaponInfoManager.Items) {
        const BadStatusEffectInfo& effect = weapon.BadStatusEffectInfo;
        if (effect.BadStatusType != Poison && effect.BadStatusType != Darkness && effect.BadStatusType != Stun)
            continue;
        const std::string attack =
            context->texts.Format(KEY::CAPTION_BAD_STATUS_ATTACK_DESCRIPTION,
                                  {{CO::MSG_REPLACE_KEY_STRING, effect.GetBadStatusName(context->texts)}});
        // Two poison weapons and one that stuns give two entries, in weapon order. Without a
        // matching attack the result is an empty string.
        if (std::ranges::count(attacks, attack) == 0) attacks.push_back(attack);
    }
    return fmt::format("{}", fmt::join(attacks, " / "));
}

float EnemyCharacter::WalkSpeedWithDifficulty(Difficulty difficulty) const {
    return WalkSpeed * RulesOf(difficulty, "Invalid difficulty").walkSpeedRate;
}

void EnemyCharacter::AdjustWeaponSelectPercentWithDificulty(Difficulty difficulty) {
    if (EnemyWeaponInfoManager.WeaponCount() < 2) return;
    // The two shifts cancel out, so the total stays at 100: chances of 40 and 60 with a shift of
    // 10 become 30 and 70. A third weapon keeps its chance. Calling this again shifts them again.
    const int shift = RulesOf(difficulty, "Invalid difficulty").weaponPercentShift;
    EnemyWeaponInfoManager.Items[0].AdjustUsePercent(-shift);
    EnemyWeaponInfoManager.Items[1].AdjustUsePercent(+shift);
}

void EnemyCharacter::IncKillCount() {
    // Stays at the maximum, since overflowing a signed integer is undefined.
    if (KillCount < INT32_MAX) ++KillCount;
}

std::string EnemyCharacter::GetThumbnailImagePath(bool isForceEnemyImage) const {
    if (!IsKilled() && !isForceEnemyImage) return GetSecretIconImagePath();
    return CO::DIR_PATH_ENEMY_CHARACTER_THUMBNAIL_ICON_IMAGE + CharacterID;
}

std::string EnemyCharacter::GetSecretIconImagePath() {
    return CO::FILE_PATH_ENEMY_CHARACTER_ICON_IMAGE_SECRET;
}

std::string EnemyCharacter::GetMonsterBookDetailImagePath() const {
    return CO::DIR_PATH_ENEMY_CHARACTER_MONSTER_BOOK_DETAIL_ICON_IMAGE + CharacterID;
}

std::string EnemyCharacter::GetCharacterTemplatePath() const {
    return CO::DIR_PATH_ENEMY_CHARACTER_TEMPLATE + (CO::PRIFIX_FILE_NAME_ENEMY_TEMPLATE + CharacterID);
}

}  // namespace zorvi
