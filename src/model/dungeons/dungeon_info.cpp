/*
 * Builds a dungeon from its table row, makes the texts and resource paths that depend on it, and
 * moves its progress on floor by floor. Names are looked up through the context at each call, so
 * the context must outlive the object.
 */
#include "model/dungeons/dungeon_info.h"

#include <charconv>

#include "foundation/co.h"
#include "foundation/zorvi_util.h"

namespace zorvi {
namespace {

// The whole text must be hexadecimal digits without a prefix and fit 32 bits. "FF8000" gives
// 0xFF8000; "12G" stops at the G, so `stop` falls short of `end` and it throws, as does an empty
// text.
Color ParseColor(const std::string& digits) {
    uint32_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    if (error != std::errc() || stop != end) throw std::runtime_error("Invalid color " + digits);
    return ZorviUtil::GetRgbColor(value);
}

}  // namespace

// Members are initialised in the order the class declares them, so ID must stay declared before
// EnemyPlacementInfoManager, whose path is built from it.
DungeonInfo::DungeonInfo(const ModelContext& context, const TableRow& row, const MasterTables& tables)
    : ID(row.Text(CO::CSV_INDEX_DUNGEON_ID)),
      DungeonType(row.EnumAnyCase<zorvi::DungeonType>(CO::CSV_INDEX_DUNGEON_TYPE)),
      DungeonTheme(row.Text(CO::CSV_INDEX_DUNGEON_THEME)),
      DirectionalLightColor(ParseColor(row.Text(CO::CSV_INDEX_DUNGEON_DIRECTIONAL_LIGHT_COLOR))),
      DirectionalLightIntensity(row.Float(CO::CSV_INDEX_DUNGEON_DIRECTIONAL_LIGHT_INTENSITY)),
      FogColor(ParseColor(row.Text(CO::CSV_INDEX_DUNGEON_FOG_COLOR))),
      FogIntensity(row.Float(CO::CSV_INDEX_DUNGEON_FOG_INTENSITY)),
      FogAlpha(row.Float(CO::CSV_INDEX_DUNGEON_FOG_ALPHA)),
      MultiLanguageName(row.Languages(CO::CSV_INDEX_DUNGEON_NAME_EN)),
      MaxLevel(row.Int(CO::CSV_INDEX_DUNGEON_MAX_LEVEL)),
      EnemyPlacementInfoManager(std::make_shared<zorvi::EnemyPlacementInfoManager>(
          tables.Rows(CO::DIR_PATH_DUNGEON_ENEMY_PLACEMENT_INFO + ID))),
      context(&context) {}

std::string DungeonInfo::CurrentLevelString() const {
    return fmt::format("{}F / {}F", CurrentLevel, MaxLevel);
}

std::string DungeonInfo::NameWithLevel() const {
    return Name() + " " + CurrentLevelString();
}

std::string DungeonInfo::GetDifficultyName(Difficulty difficulty) const {
    return context->texts.Get(RulesOf(difficulty).caption);
}

std::string DungeonInfo::NameWithDifficulty(Difficulty difficulty, bool isOnlyUpperHard) const {
    if (isOnlyUpperHard && difficulty == Difficulty::Normal) return Name();
    return fmt::format("{}[{}]", Name(), GetDifficultyName(difficulty));
}

std::string DungeonInfo::NameWithDifficultyAndLevel(Difficulty difficulty, bool isOnlyUpperHard) const {
    const char* gap = isOnlyUpperHard && difficulty != Difficulty::Normal ? "\n" : " ";
    return NameWithDifficulty(difficulty, isOnlyUpperHard) + gap + CurrentLevelString();
}

void DungeonInfo::LevelComplete() {
    // Has to come before the step to the next floor. Replaying floor 3 with 7 completed keeps 7
    // and moves to 4; on the last floor both values end at MaxLevel.
    CompleteLevel = std::max(CompleteLevel, CurrentLevel);
    CurrentLevel = std::min(MaxLevel, CurrentLevel + 1);
}

std::string DungeonInfo::GetDungeonThemePath() const {
    return CO::DIR_PATH_DUNGEON_THEMES + DungeonTheme;
}

std::string DungeonInfo::GetBossLevelTemplatePath() const {
    // As a number the ID loses any leading zeros. A reused dungeon takes the boss template of
    // another one, found by subtracting the fixed offset.
    int stage = ZorviUtil::StringToInt(ID);
    if (std::ranges::count(CO::REUSE_DUNGEON_ID_ARRAY, stage) > 0) stage -= CO::FIX_REUSE_DUNGEON_ID;
    return fmt::format("{}{}{}", CO::DIR_PATH_DUNGEON_TEMPLATE, CO::PRIFIX_FILE_NAME_DUNGEON_BOSS_LEVEL_TEMPLATE,
                       stage);
}

std::string DungeonInfo::GetArenaLevelTemplatePath() {
    return fmt::format("{}{}", CO::DIR_PATH_DUNGEON_TEMPLATE, CO::PRIFIX_FILE_NAME_ARENA_LEVEL_TEMPLATE);
}

}  // namespace zorvi
