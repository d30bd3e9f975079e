/*
 * Loads the dungeons from the master tables and keeps the current departure: which dungeon, which
 * start floor and which build seed. LoadFromFile must run first, because CurrentDungeonInfo needs
 * the row of LastSelectedDungeonType and Read fills progress into rows that already exist.
 * SetDepartureInfo then sets the current floor, from which the enemy list and the check of a built
 * floor follow.
 */
#include "model/dungeons/dungeon_manager.h"

#include "foundation/co.h"
#include "foundation/constants/dungeon_seeds.h"
#include "foundation/zorvi_util.h"
#include "model/lookup.h"

namespace zorvi {
namespace {

using ZorviUtil::GetPrefsKey;

constexpr char PREFS_KEY_SELECTED_DUNGEON_TYPE[] = "P_K_DUN_M_SEL_DUN_TYPE";
constexpr char PREFS_KEY_SELECTED_START_LEVEL[] = "P_K_DUN_M_SEL_START_LV";
constexpr char PREFS_KEY_BUILD_SEED[] = "P_K_DUN_M_BLD_SEED";
constexpr char PREFS_KEY_DUNGEON_COUNT[] = "P_K_DUN_M_DUN_CNT";
constexpr char PREFS_KEY_COMPLETE_LEVEL[] = "P_K_DUN_COMP_LV";
constexpr char PREFS_KEY_CURRENT_LEVEL[] = "P_K_DUN_CUR_LV";

// Both floors may be 0, as before a first departure, and are checked against the table's MaxLevel.
// The keys hold the dungeon's ID, so progress follows the ID and not the row's position.
void ReadProgress(DungeonInfo& dungeon, const SaveReader& in, int slot) {
    const auto floor = [&](const char* key) {
        return in.InRange(in.Required(GetPrefsKey(key, dungeon.ID, slot), 0), 0, dungeon.MaxLevel, "floor");
    };
    dungeon.CompleteLevel = floor(PREFS_KEY_COMPLETE_LEVEL);
    dungeon.CurrentLevel = floor(PREFS_KEY_CURRENT_LEVEL);
}

DungeonType After(DungeonType type) {
    return static_cast<DungeonType>(static_cast<int>(type) + 1);
}

}  // namespace

void DungeonManager::LoadFromFile(const MasterTables& tables, const ThemeExists& themeExists) {
    // Loading again drops all progress and leaves pointers from GetDungeonInfo dangling.
    Items.clear();
    for (const TableRow& row : tables.Rows(CO::FILE_PATH_DUNGEON_INFO)) {
        const DungeonInfo& dungeon = Items.emplace_back(*context, row, tables);
        if (!themeExists(dungeon.GetDungeonThemePath()))
            throw std::runtime_error("Dungeon theme " + dungeon.DungeonTheme + "is not found.");
    }
}

DungeonInfo* DungeonManager::GetDungeonInfo(DungeonType type) {
    return FindRecord(Items, &DungeonInfo::DungeonType, type);
}

const DungeonInfo* DungeonManager::GetDungeonInfo(DungeonType type) const {
    return FindRecord(Items, &DungeonInfo::DungeonType, type);
}

DungeonInfo& DungeonManager::CurrentDungeonInfo() {
    return const_cast<DungeonInfo&>(std::as_const(*this).CurrentDungeonInfo());
}

const DungeonInfo& DungeonManager::CurrentDungeonInfo() const {
    return Known(GetDungeonInfo(LastSelectedDungeonType), "dungeon", EnumName(LastSelectedDungeonType));
}

const DungeonInfo* DungeonManager::NextDungeonInfo() const {
    // From Dungeon_008 the next value is Arena, so it steps once more to Dungeon_009. Past the
    // last dungeon the cast gives a value that no row has, and the lookup returns null.
    const DungeonType next = After(LastSelectedDungeonType);
    return GetDungeonInfo(next == DungeonType::Arena ? After(next) : next);
}

bool DungeonManager::IsUnlock(int index) const {
    if (index == 0) return true;
    // The arena has no say in unlocking: with it at index 8, index 9 asks index 7, as does the
    // arena itself. It must not be the first row, since index 1 would then ask for -1 and throw.
    return Items.at(Items.at(index - 1).IsArena() ? index - 2 : index - 1).IsCompleteAllLevel();
}

void DungeonManager::SetDepartureInfo(DungeonType type, int startLevel) {
    // The type is set first because CurrentDungeonInfo below finds its row by it.
    LastSelectedDungeonType = type;
    LastSelectedStartLevel = startLevel;
    UpdateDungeonBuildSeed();
    CurrentDungeonInfo().CurrentLevel = startLevel;
}

uint32_t DungeonManager::GetSuccessDungeonSeed() const {
    return context->random.Pick(CO::DUNGEON_SUCCESS_SEED_ARRAY);
}

bool DungeonManager::IsCorrectDungeonSeed(uint32_t seed) {
    // This is a binary search, so the seed array must stay in ascending order, or listed seeds
    // could be missed.
    return std::ranges::binary_search(CO::DUNGEON_SUCCESS_SEED_ARRAY, seed);
}

const std::vector<EnemyPlacementInfo>& DungeonManager::GetLastSelectedDungeonEnemyPlacementInfoList() const {
    const DungeonInfo& dungeon = CurrentDungeonInfo();
    return dungeon.EnemyPlacementInfoManager->GetEnemyPlacementInfoList(dungeon.CurrentLevel);
}

int DungeonManager::GetLastSelectedDungeonTotalEnemyCount() const {
    int total = 0;
    for (const EnemyPlacementInfo& entry : GetLastSelectedDungeonEnemyPlacementInfoList()) total += entry.EnemyCount;
    return total;
}

bool DungeonManager::ValidateDungeonModel(int enemySpawnPointCount, bool hasTwoFurthestRooms) const {
    return hasTwoFurthestRooms &&
           enemySpawnPointCount >= std::max(CO::MIN_ENEMY_SPAWN_POS_COUNT, GetLastSelectedDungeonTotalEnemyCount());
}

void DungeonManager::Write(SaveWriter& out, int slot) const {
    out.Write(GetPrefsKey(PREFS_KEY_SELECTED_DUNGEON_TYPE, slot), static_cast<int>(LastSelectedDungeonType));
    out.Write(GetPrefsKey(PREFS_KEY_SELECTED_START_LEVEL, slot), LastSelectedStartLevel);
    out.Write(GetPrefsKey(PREFS_KEY_BUILD_SEED, slot), DungeonBuildSeed);
    if (out.IsBackup()) out.Write(GetPrefsKey(PREFS_KEY_DUNGEON_COUNT, slot), static_cast<int>(Items.size()));
    for (const DungeonInfo& dungeon : Items) {
        out.Write(GetPrefsKey(PREFS_KEY_COMPLETE_LEVEL, dungeon.ID, slot), dungeon.CompleteLevel);
        out.Write(GetPrefsKey(PREFS_KEY_CURRENT_LEVEL, dungeon.ID, slot), dungeon.CurrentLevel);
    }
}

void DungeonManager::Read(const SaveReader& in, int slot) {
    // The type comes first because the start floor is checked against that dungeon's MaxLevel. It
    // is saved as a number, so a new enumerator belongs at the end and must replace the last one
    // named below.
    const int type = in.Required(GetPrefsKey(PREFS_KEY_SELECTED_DUNGEON_TYPE, slot), 0);
    LastSelectedDungeonType = in.Member(type, DungeonType::Dungeon_014, "dungeon type");
    const int startLevel = in.Required(GetPrefsKey(PREFS_KEY_SELECTED_START_LEVEL, slot), 1);
    LastSelectedStartLevel = in.InRange(startLevel, 1, CurrentDungeonInfo().MaxLevel, "start floor");
    DungeonBuildSeed = in.Required(GetPrefsKey(PREFS_KEY_BUILD_SEED, slot), DungeonBuildSeed);

    // A backup from an older version knows fewer dungeons.
    const int known = static_cast<int>(Items.size());
    // The store holds every dungeon, and no count.
    const int count = in.IsBackup() ? in.InRange(in.Required(GetPrefsKey(PREFS_KEY_DUNGEON_COUNT, slot), known), 0,
                                                 known, "dungeon count")
                                    : known;
    // A backup with 12 dungeons fills the first 12 of 15 rows and leaves the rest as they were, so
    // new rows belong at the end of the table.
    for (DungeonInfo& dungeon : std::span(Items).first(count)) ReadProgress(dungeon, in, slot);
}

}  // namespace zorvi
