#pragma once

#include "model/difficulty.h"
#include "model/dungeons/enemy_placement_info.h"

namespace zorvi {

enum class DungeonType {
    Dungeon_001,
    Dungeon_002,
    Dungeon_003,
    Dungeon_004,
    Dungeon_005,
    Dungeon_006,
    Dungeon_007,
    Dungeon_008,
    Arena,
    Dungeon_009,
    Dungeon_010,
    Dungeon_011,
    Dungeon_012,
    Dungeon_013,
    Dungeon_014,
};

/// One row of the dungeon table, with a character's progress in it. Floors are called levels and count from 1.
class DungeonInfo {
public:
    /// Reads the dungeon's placement table too.
    DungeonInfo(const ModelContext& context, const TableRow& row, const MasterTables& tables);

    const std::string& Name() const { return context->texts.Get(MultiLanguageName); }
    /// "3F / 25F"
    std::string CurrentLevelString() const;
    std::string NameWithLevel() const;
    std::string GetDifficultyName(Difficulty difficulty) const;
    /// With `isOnlyUpperHard`, Normal is not named.
    std::string NameWithDifficulty(Difficulty difficulty, bool isOnlyUpperHard) const;
    std::string NameWithDifficultyAndLevel(Difficulty difficulty, bool isOnlyUpperHard) const;

    /// The deepest floor that the character may start from.
    int ReachedLevel() const { return std::min(CompleteLevel + 1, MaxLevel); }
    bool IsFinalLevel() const { return CurrentLevel >= MaxLevel; }
    bool IsArena() const { return DungeonType == zorvi::DungeonType::Arena; }
    bool IsBossStage() const { return IsFinalLevel() && !IsArena(); }
    bool IsNeedGenerateWarpPotal() const { return !IsFinalLevel() && !IsArena(); }
    bool IsCompleteAllLevel() const { return CompleteLevel >= MaxLevel; }

    /// Counts the current floor as done and moves to the next, if there is one.
    void LevelComplete();

    std::string GetDungeonThemePath() const;
    std::string GetBossLevelTemplatePath() const;
    static std::string GetArenaLevelTemplatePath();

    std::string ID;
    zorvi::DungeonType DungeonType;
    std::string DungeonTheme;
    Color DirectionalLightColor;
    float DirectionalLightIntensity;
    Color FogColor;
    float FogIntensity, FogAlpha;
    MultiLanguageString MultiLanguageName;
    int MaxLevel;
    int CompleteLevel = 0;  ///< The deepest floor completed.
    int CurrentLevel = 0;   ///< 0 until a departure.
    std::shared_ptr<const zorvi::EnemyPlacementInfoManager> EnemyPlacementInfoManager;

private:
    const ModelContext* context;
};

}  // namespace zorvi
