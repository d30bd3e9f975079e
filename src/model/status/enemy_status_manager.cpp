/*
 * Takes an enemy's numbers from one table row and then multiplies them in place for difficulty,
 * arena and rare monsters. Each scaling overwrites the fields that the maximum, attack and defence
 * overrides return, so several scalings compound and each one rounds down again. Hit and flee are
 * not stored but worked out from level, DEX and AGI at each call.
 */
#include "model/status/enemy_status_manager.h"

#include "foundation/co.h"
#include "model/rounding.h"

namespace zorvi {
namespace {

constexpr EnemyScaling ARENA = {.hpSp = CO::ARENA_MODE_HP_SP_UP_RATE,
                                .status = CO::ARENA_MODE_STATUS_UP_RATE,
                                .atk = CO::ARENA_MODE_ATK_UP_RATE,
                                .matk = CO::ARENA_MODE_MATK_UP_RATE,
                                .defMdef = CO::ARENA_MODE_DEF_MDEF_UP_RATE,
                                .exp = CO::ARENA_MODE_EXP_UP_RATE};

constexpr EnemyScaling RARE_MONSTER = {.hpSp = CO::RARE_MONSTER_MODE_HP_SP_UP_RATE,
                                       .status = CO::RARE_MONSTER_MODE_STATUS_UP_RATE,
                                       .atk = CO::RARE_MONSTER_MODE_ATK_UP_RATE,
                                       .matk = CO::RARE_MONSTER_MODE_MATK_UP_RATE,
                                       .defMdef = CO::RARE_MONSTER_MODE_DEF_MDEF_UP_RATE,
                                       .exp = CO::RARE_MONSTER_MODE_EXP_UP_RATE};

}  // namespace

EnemyStatusManager::EnemyStatusManager(Random& random, const TableRow& record)
    : StatusManager(random),
      maxHP(record.Int(CO::CSV_INDEX_ENEMY_STATUS_HP)),
      maxSP(record.Int(CO::CSV_INDEX_ENEMY_STATUS_SP)),
      atk(record.Int(CO::CSV_INDEX_ENEMY_STATUS_ATK)),
      matk(record.Int(CO::CSV_INDEX_ENEMY_STATUS_MATK)),
      def(record.Int(CO::CSV_INDEX_ENEMY_STATUS_DEF)),
      mdef(record.Int(CO::CSV_INDEX_ENEMY_STATUS_MDEF)) {
    Level = record.Int(CO::CSV_INDEX_ENEMY_STATUS_LEVEL);
    SetExp(record.Long(CO::CSV_INDEX_ENEMY_STATUS_EXP));
    // The six base values must lie in consecutive cells, in the order of the enum.
    for (int cell = CO::CSV_INDEX_ENEMY_STATUS_AGI; const auto type : EnumValues<EditableStatusType>())
        SetBaseValue(type, record.Int(cell++));
    ElementType = record.EnumAnyCase<zorvi::ElementType>(CO::CSV_INDEX_ENEMY_STATUS_ELEMENT);
    // Has to come last: HP and SP start at 0 and are filled up to the maxima read above.
    FullRecovery();
}

void EnemyStatusManager::ReflectDifficulty(Difficulty difficulty) {
    // No flag guards this one, so a second call would multiply the numbers again.
    if (difficulty != Difficulty::Normal) Scale(RulesOf(difficulty).enemy);
}

void EnemyStatusManager::ChangeArenaMode() {
    // The flag is copied by Clone() together with the scaled numbers, so a clone is not scaled a
    // second time.
    if (!std::exchange(IsArenaMode, true)) Scale(ARENA);
}

void EnemyStatusManager::ChangeRareMonsterMode() {
    if (!std::exchange(IsRareMonsterMode, true)) Scale(RARE_MONSTER);
}

void EnemyStatusManager::Scale(const EnemyScaling& scaling) {
    // The new maximum is taken from the current HP, which relies on the enemy being at full
    // health, as the constructor leaves it.
    maxHP = FloorToInt(HP() * scaling.hpSp);
    maxSP = FloorToInt(SP() * scaling.hpSp);
    // Only after maxHP is replaced, because SetHP clamps to it: 100 HP scaled by 1.5 would
    // otherwise stay at 100.
    SetHP(maxHP);
    SetSP(maxSP);
    for (const auto type : EnumValues<EditableStatusType>())
        SetBaseValue(type, FloorToInt(BaseValue(type) * scaling.status));
    atk = FloorToInt(atk * scaling.atk);
    matk = FloorToInt(matk * scaling.matk);
    def = FloorToInt(def * scaling.defMdef);
    mdef = FloorToInt(mdef * scaling.defMdef);
    // Experience that is not scaled keeps the digits that a float would lose.
    if (scaling.exp != 1.0f) SetExp(static_cast<int64_t>(std::floor(exp * scaling.exp)));
}

int EnemyStatusManager::CalcHIT() const {
    // Level 7 with a DEX of 20 gives 20 + 3 + 150 = 173.
    return DEXwithAddition() + FloorToInt(Level * 0.5f) + 150;
}

int EnemyStatusManager::CalcFLEE() const {
    // Level 20 with an AGI of 30 gives 30 + 18 + 100 = 148.
    return AGIwithAddition() + FloorToInt(Level / 1.1f) + 100;
}

}  // namespace zorvi
