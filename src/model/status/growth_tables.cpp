/*
 * Loads the level, status point and character tables into vectors and answers growth questions
 * from them. Levels and status point costs are found by position, not by the number in the row, so
 * the order of those rows is part of the data. Characters are looked up by id.
 */
#include "model/status/growth_tables.h"

#include "foundation/co.h"
#include "model/lookup.h"

namespace zorvi {

BaseStatusInfoManager::BaseStatusInfoManager(const Table& table) {
    for (const TableRow& row : table) {
        Items.push_back({
            .Level = row.Int(CO::CSV_INDEX_PLAYER_BASE_STATUS_INFO_LV),
            .BaseHP = row.Int(CO::CSV_INDEX_PLAYER_BASE_STATUS_INFO_BASE_HP),
            .BaseSP = row.Int(CO::CSV_INDEX_PLAYER_BASE_STATUS_INFO_BASE_SP),
            .NeedExpForNextLevel = row.Long(CO::CSV_INDEX_PLAYER_BASE_STATUS_INFO_NEED_EXP),
            .TotalExp = row.Long(CO::CSV_INDEX_PLAYER_BASE_STATUS_INFO_TOTAL_EXP),
            .EarnStatusPoint = row.Int(CO::CSV_INDEX_PLAYER_BASE_STATUS_INFO_EARN_STATUS_POINT),
            .EarnTotalStatusPoint = row.Int(CO::CSV_INDEX_PLAYER_BASE_STATUS_INFO_EARN_TOTAL_STATUS_POINT),
        });
    }
    // GetMaxTotalExpValue reads the last line without a check, so an empty table must not get past
    // here.
    if (Items.empty()) throw std::runtime_error("Level table is empty");
}

int64_t BaseStatusInfoManager::GetNeedExpValueForNextLevel(int level) const {
    // Levels past the end also give 0, while one below 1 still throws in At.
    return level < std::ssize(Items) ? At(level).NeedExpForNextLevel : 0;
}

int BaseStatusInfoManager::GetLevel(int64_t totalExp) const {
    // The search needs TotalExp in ascending order. The index of the first line that asks for more
    // equals the 1-based number of the line before it. With totals 0, 100 and 300, 100 experience
    // stops at index 2, and At(2) is the second line: reaching a total exactly counts. Experience
    // below the first total throws.
    const auto beyond = std::ranges::upper_bound(Items, totalExp, {}, &BaseStatusInfo::TotalExp);
    return At(static_cast<int>(beyond - Items.begin())).Level;
}

NeedStatusPointManager::NeedStatusPointManager(const Table& table) {
    for (const TableRow& row : table) {
        Items.push_back({.TargetValue = row.Int(CO::CSV_INDEX_NEED_STATUS_POINT_INFO_TARGET_VALUE),
                         .NeedPoint = row.Int(CO::CSV_INDEX_NEED_STATUS_POINT_INFO_NEED_POINT)});
    }
    if (Items.empty()) throw std::runtime_error("Status point table is empty");
}

int NeedStatusPointManager::GetNeedStatusPointForNextValue(int currentValue) const {
    return currentValue < Items.back().TargetValue ? Items.at(currentValue).NeedPoint : 0;
}

StatusAdditionValueByLevel StatusAdditionValueByLevelManager::GetStatusValueByTargetLevel(int targetLevel) const {
    const auto count = [&](int list) {
        // With levels 1, 5 and 10 listed, a target level of 5 counts 2.
        return static_cast<int>(
            std::ranges::count_if(levels[list], [&](int level) { return level >= 1 && level <= targetLevel; }));
    };
    // This order must match the order in which the constructor below fills the lists, AGI first.
    return {count(0), count(1), count(2), count(3), count(4), count(5)};
}

PlayerCharacterBaseInfoManager::PlayerCharacterBaseInfoManager(const Table& table) {
    for (const TableRow& row : table) {
        PlayerCharacterBaseInfo info{.CharacterID = row.Text(CO::CSV_INDEX_PLAYER_CHARACTER_BASE_INFO_ID),
                                     .FacterHP = row.Float(CO::CSV_INDEX_PLAYER_CHARACTER_BASE_INFO_FACTER_HP),
                                     .FacterSP = row.Float(CO::CSV_INDEX_PLAYER_CHARACTER_BASE_INFO_FACTER_SP)};
        int cell = CO::CSV_INDEX_PLAYER_CHARACTER_BASE_INFO_STATUS_AGI;
        for (std::set<int>& levels : info.StatusAdditionValueByLevelManager.levels) {
            // Each of six consecutive cells holds a comma-separated list; the set drops a level
            // listed twice.
            const TableRow listed = row.List(cell++, ',');
            for (int index = 0; index < listed.Count(); ++index) levels.insert(listed.Int(index));
        }
        Items.push_back(std::move(info));
    }
}

const PlayerCharacterBaseInfo* PlayerCharacterBaseInfoManager::GetPlayerCharacterBaseInfo(
    std::string_view characterID) const {
    return FindRecord(Items, &PlayerCharacterBaseInfo::CharacterID, characterID);
}

// An empty level or cost table makes this throw; an empty character table is accepted, and its
// lookups then find nothing.
GrowthTables::GrowthTables(const MasterTables& tables)
    : levels(tables.Rows(CO::FILE_PATH_PLAYER_BASE_STATUS_INFO)),
      costs(tables.Rows(CO::FILE_PATH_NEED_STATUS_POINT_INFO)),
      characters(tables.Rows(CO::FILE_PATH_PLAYER_BASE_INFO)) {}

}  // namespace zorvi
