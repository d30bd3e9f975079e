/*
 * Sets the floors at which a dungeon or arena run can start and what that costs in gems, together
 * with the limits, tags and ids for building floors. Start floors are numbered constants with a
 * separate count, so adding one takes a new constant and a higher count.
 */
#pragma once

#include <array>

/// Start floors and their prices, and what floor building relies on.
namespace zorvi::CO {
inline constexpr int MAX_BUILD_DUNGEON_FAILED_COUNT = 10;
// Subtracted from a reusing dungeon's id to find the boss stage: 900000 leads to 700000, and
// 1000000 to 800000.
inline constexpr int FIX_REUSE_DUNGEON_ID = 200000;
inline constexpr int MIN_ENEMY_SPAWN_POS_COUNT = 40;
inline constexpr int ENEMY_REVIVE_NEED_SEC = 20;

// Dungeon start floors
inline constexpr int DUNGEON_START_LEVEL_COUNT = 6;
inline constexpr int DUNGEON_START_LEVEL_TYPE_01 = 1;
// After the first floor, type n starts at floor 5(n - 1): type 2 at 5, type 6 at 25.
inline constexpr int DUNGEON_START_LEVEL_TYPE_02 = 5;
inline constexpr int DUNGEON_START_LEVEL_TYPE_03 = 10;
inline constexpr int DUNGEON_START_LEVEL_TYPE_04 = 15;
inline constexpr int DUNGEON_START_LEVEL_TYPE_05 = 20;
inline constexpr int DUNGEON_START_LEVEL_TYPE_06 = 25;
inline constexpr int DUNGEON_START_LEVEL_TYPE_01_NEED_GEM_COUNT = 0;
// The price belongs to the start floor with the same type number. Each step costs 5 gems more than
// the last: 10, 15, 20, 25, 30.
inline constexpr int DUNGEON_START_LEVEL_TYPE_02_NEED_GEM_COUNT = 10;
inline constexpr int DUNGEON_START_LEVEL_TYPE_03_NEED_GEM_COUNT = 25;
inline constexpr int DUNGEON_START_LEVEL_TYPE_04_NEED_GEM_COUNT = 45;
inline constexpr int DUNGEON_START_LEVEL_TYPE_05_NEED_GEM_COUNT = 70;
inline constexpr int DUNGEON_START_LEVEL_TYPE_06_NEED_GEM_COUNT = 100;

// Arena start floors
inline constexpr int ARENA_START_LEVEL_COUNT = 15;
inline constexpr int ARENA_START_LEVEL_TYPE_01 = 1;
// Follows the dungeon's pattern up to type 15, which starts at floor 70.
inline constexpr int ARENA_START_LEVEL_TYPE_02 = 5;
inline constexpr int ARENA_START_LEVEL_TYPE_03 = 10;
inline constexpr int ARENA_START_LEVEL_TYPE_04 = 15;
inline constexpr int ARENA_START_LEVEL_TYPE_05 = 20;
inline constexpr int ARENA_START_LEVEL_TYPE_06 = 25;
inline constexpr int ARENA_START_LEVEL_TYPE_07 = 30;
inline constexpr int ARENA_START_LEVEL_TYPE_08 = 35;
inline constexpr int ARENA_START_LEVEL_TYPE_09 = 40;
inline constexpr int ARENA_START_LEVEL_TYPE_10 = 45;
inline constexpr int ARENA_START_LEVEL_TYPE_11 = 50;
inline constexpr int ARENA_START_LEVEL_TYPE_12 = 55;
inline constexpr int ARENA_START_LEVEL_TYPE_13 = 60;
inline constexpr int ARENA_START_LEVEL_TYPE_14 = 65;
inline constexpr int ARENA_START_LEVEL_TYPE_15 = 70;
// One price for the arena, whereas each dungeon start floor has its own.
inline constexpr int ARENA_START_NEED_GEM_COUNT = 120;
inline constexpr int ARENA_NEED_PLAYER_LEVEL = 35;

// Names and tags
inline constexpr char LOCKED_DUNGEON_NAME[] = "? ? ? ? ? ? ? ? ?";
// Tags are told apart by their exact text, so a single changed letter makes a different tag.
inline constexpr char TAG_DESTROYED[] = "Destroyed";
inline constexpr char TAG_SPAWN_POS_PLAYER[] = "SpawnPosPlayer";
inline constexpr char TAG_SPAWN_POS_ENEMY[] = "SpawnPosEnemy";
inline constexpr char TAG_ROOM_CENTER_OBJECT[] = "RoomCenterObject";
inline constexpr char TAG_SPAWN_POS_NEXT_STAGE_POTAL[] = "SpawnPosNextStagePotal";
inline constexpr float DUNGEON_GENERATE_PLACE_ROTATE_ANGLE_Y = 45.0f;

// These dungeons use the boss stage of the id that is FIX_REUSE_DUNGEON_ID lower.
inline constexpr std::array<int, 2> REUSE_DUNGEON_ID_ARRAY = {900000, 1000000};

}  // namespace zorvi::CO
