#pragma once

#include <set>

#include "model/model_context.h"

namespace zorvi {

/// One line of the level table.
struct BaseStatusInfo {
    int Level, BaseHP, BaseSP;
    int64_t NeedExpForNextLevel, TotalExp;
    int EarnStatusPoint, EarnTotalStatusPoint;
};

/// The level table. Levels count from 1; one outside the table throws.
class BaseStatusInfoManager {
public:
    explicit BaseStatusInfoManager(const Table& table);

    int GetBaseHP(int level) const { return At(level).BaseHP; }
    int GetBaseSP(int level) const { return At(level).BaseSP; }
    /// 0 at the last level.
    int64_t GetNeedExpValueForNextLevel(int level) const;
    int64_t GetTotalExpValueForNeedCurrentLevel(int level) const { return At(level).TotalExp; }
    int64_t GetExpValueEarnedAtTheCurrentLevel(int level, int64_t exp) const { return exp - At(level).TotalExp; }
    int GetLevel(int64_t totalExp) const;
    int64_t GetMaxTotalExpValue() const { return Items.back().TotalExp; }
    int GetEarnStatusPoint(int level) const { return At(level).EarnStatusPoint; }
    int GetEarnTotalStatusPoint(int level) const { return At(level).EarnTotalStatusPoint; }

    std::vector<BaseStatusInfo> Items;

private:
    const BaseStatusInfo& At(int level) const { return Items.at(level - 1); }
};

struct NeedStatusPoint {
    int TargetValue, NeedPoint;
};

/// What raising a status value costs. The line at index v is the step from v to v + 1.
class NeedStatusPointManager {
public:
    explicit NeedStatusPointManager(const Table& table);

    /// 0 from the last line's value on.
    int GetNeedStatusPointForNextValue(int currentValue) const;

    std::vector<NeedStatusPoint> Items;
};

struct StatusAdditionValueByLevel {
    int Agi, Str, Dex, Vit, Int, Luk;
};

/// For each status value, the levels that a playable character's row lists.
struct StatusAdditionValueByLevelManager {
    /// How many different levels of each list lie between 1 and `targetLevel`.
    StatusAdditionValueByLevel GetStatusValueByTargetLevel(int targetLevel) const;

    std::array<std::set<int>, 6> levels;
};

struct PlayerCharacterBaseInfo {
    std::string CharacterID;
    float FacterHP = 1.0f, FacterSP = 1.0f;
    zorvi::StatusAdditionValueByLevelManager StatusAdditionValueByLevelManager;
};

/// The playable characters.
class PlayerCharacterBaseInfoManager {
public:
    explicit PlayerCharacterBaseInfoManager(const Table& table);

    /// Null for an unknown id.
    const PlayerCharacterBaseInfo* GetPlayerCharacterBaseInfo(std::string_view characterID) const;

    std::vector<PlayerCharacterBaseInfo> Items;
};

/// The three tables that a player character grows by.
struct GrowthTables {
    explicit GrowthTables(const MasterTables& tables);

    BaseStatusInfoManager levels;
    NeedStatusPointManager costs;
    PlayerCharacterBaseInfoManager characters;
};

}  // namespace zorvi
