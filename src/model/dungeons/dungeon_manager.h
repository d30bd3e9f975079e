#pragma once

#include "model/dungeons/dungeon_info.h"
#include "model/saves/save_data.h"

namespace zorvi {

/// Whether there is a generator theme at a resource path.
using ThemeExists = std::function<bool(const std::string& path)>;

/// A character's progress through all dungeons, where it departs to, and the seed of its next floor.
class DungeonManager final : public SaveData {
public:
    explicit DungeonManager(const ModelContext& context) : context(&context) {}

    /// Throws for a dungeon whose theme does not exist.
    void LoadFromFile(const MasterTables& tables, const ThemeExists& themeExists);

    /// Null when the table has no such row.
    DungeonInfo* GetDungeonInfo(DungeonType type);
    const DungeonInfo* GetDungeonInfo(DungeonType type) const;
    /// The dungeon last departed to.
    DungeonInfo& CurrentDungeonInfo();
    const DungeonInfo& CurrentDungeonInfo() const;
    /// The one after it, passing over the arena. Null after the last.
    const DungeonInfo* NextDungeonInfo() const;
    /// Whether Items[index] is open: the dungeon before it, the arena aside, has been completed.
    bool IsUnlock(int index) const;

    /// Selects the dungeon and floor, and draws a fresh seed.
    void SetDepartureInfo(DungeonType type, int startLevel);
    void CurrentDungeonLevelComplete() { CurrentDungeonInfo().LevelComplete(); }

    /// A draw from the seeds known to build a valid floor.
    uint32_t GetSuccessDungeonSeed() const;
    void UpdateDungeonBuildSeed() { DungeonBuildSeed = GetSuccessDungeonSeed(); }
    static bool IsCorrectDungeonSeed(uint32_t seed);

    const std::vector<EnemyPlacementInfo>& GetLastSelectedDungeonEnemyPlacementInfoList() const;
    int GetLastSelectedDungeonTotalEnemyCount() const;
    /// Whether a floor as built can be played as the current one.
    bool ValidateDungeonModel(int enemySpawnPointCount, bool hasTwoFurthestRooms) const;

    void Write(SaveWriter& out, int slot) const override;
    void Read(const SaveReader& in, int slot) override;

    std::vector<DungeonInfo> Items;
    DungeonType LastSelectedDungeonType = DungeonType::Dungeon_001;
    int LastSelectedStartLevel = 1;
    uint32_t DungeonBuildSeed = 0;

private:
    const ModelContext* context;
};

}  // namespace zorvi
