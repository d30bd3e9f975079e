#pragma once

#include <array>
#include <cstdint>

/// A new player's defaults, the hero's limits and the looks to choose from.
namespace zorvi::CO {
inline constexpr float DUNGEON_BUTTON_SCALE_MIN = 0.3f;

// New slots and the wallet
inline constexpr int PLAYER_DEFAULT_COUNT = 3;
inline constexpr char PLAYER_DEFAULT_CHARACTER_ID[] = "100000";
inline constexpr char PLAYER_DEFAULT_CHARACTER_NAME[] = "Player";
/// Letters, as many as the name fields take.
inline constexpr int CHARACTER_NAME_MAX_LENGTH = 12;
inline constexpr char TAG_VALUE_PLAYER[] = "Player";
inline constexpr int PLAYER_DEFUALT_GEM = 300;
inline constexpr int PLAYER_DEFUALT_GOLD = 3000;
inline constexpr int PLAYER_MAX_GOLD = 2000000000;

// Default looks
inline constexpr char PLAYER_CONSTANT_PARTS_NAME_MALE_HEAD[] = "Chr_Head_Male_00";
inline constexpr char PLAYER_CONSTANT_PARTS_NAME_MALE_EYEBROW[] = "Chr_Eyebrow_Male_03";
inline constexpr char PLAYER_CONSTANT_PARTS_NAME_FEMALE_HEAD[] = "Chr_Head_Female_00";
inline constexpr char PLAYER_CONSTANT_PARTS_NAME_FEMALE_EYEBROW[] = "Chr_Eyebrow_Female_01";
inline constexpr int PLAYER_DEFAULT_HAIR_COLOR_INDEX = 0;
inline constexpr int PLAYER_DEFAULT_SKIN_COLOR_INDEX = 0;
inline constexpr int PLAYER_DEFAULT_HAIR_STYLE_INDEX = 0;

// Growth, movement and death
inline constexpr int MAX_PLAYER_LEVEL = 500;
inline constexpr int MAX_STATUS_POINT = 200;
inline constexpr int GET_SKILL_POINT_EVERY_LEVEL = 1;
inline constexpr int INIT_STATUS_NEED_GEM_COUNT = 500;
inline constexpr int INIT_SKILL_NEED_GEM_COUNT = 500;
inline constexpr int REBORN_NEED_GEM_COUNT = 100;
inline constexpr float PLAYER_WALK_SPEED_NORMAL = 6.0f;
inline constexpr float PLAYER_WALK_SPEED_HIGH = 7.8f;
inline constexpr int DEATH_PENALTY_RATE_GOLD = 0;
inline constexpr int DEATH_PENALTY_RATE_EXP = 5;

// The review request
inline constexpr int MAX_BOOT_COUNT = 1000;
inline constexpr int REVIEW_SHOW_INTERVAL = 3;
inline constexpr int REVIEW_SHOW_PLAYER_MIN_LV = 30;

// The server
/// The ids that a search for a free user id or restore id asks about before it gives up.
inline constexpr int MAX_REQUEST_COUNT = 1000;

// Settings
inline constexpr bool DEFAULT_CONFIG_VALUE_IS_USE_MUSIC = true;
inline constexpr bool DEFAULT_CONFIG_VALUE_IS_USE_SOUND = true;
inline constexpr bool DEFAULT_CONFIG_VALUE_IS_USE_LEFT_HANDER = false;
inline constexpr bool DEFAULT_CONFIG_VALUE_IS_USE_HIGH_FRAME_RATE = false;

// Character making. Saves hold indices into these, so their order is fixed.
inline constexpr std::array<std::uint32_t, 10> HAIR_COLOR_ARRAY = {0xA77957, 0x23232B, 0xABAEBF, 0xF7E641, 0x95C3FE,
                                                                   0xB3DF7D, 0xA696D4, 0xEB5763, 0xFCA5B6, 0xFEF7FE};
inline constexpr std::array<std::uint32_t, 5> SKIN_COLOR_ARRAY = {0xE2D7C0, 0xDAC8A7, 0xD0A683, 0xA07F5C, 0x554B42};
inline constexpr std::array<std::uint32_t, 5> SCAR_COLOR_ARRAY = {0xFF1300, 0xE51100, 0xCC1000, 0xB20D00, 0x990C00};
inline constexpr std::array<const char*, 38> HAIR_STYLE_ARRAY = {
    "Chr_Hair_01", "Chr_Hair_02", "Chr_Hair_03", "Chr_Hair_04", "Chr_Hair_05", "Chr_Hair_06", "Chr_Hair_07",
    "Chr_Hair_08", "Chr_Hair_09", "Chr_Hair_10", "Chr_Hair_11", "Chr_Hair_12", "Chr_Hair_13", "Chr_Hair_14",
    "Chr_Hair_15", "Chr_Hair_16", "Chr_Hair_17", "Chr_Hair_18", "Chr_Hair_19", "Chr_Hair_20", "Chr_Hair_21",
    "Chr_Hair_22", "Chr_Hair_23", "Chr_Hair_24", "Chr_Hair_25", "Chr_Hair_26", "Chr_Hair_27", "Chr_Hair_28",
    "Chr_Hair_29", "Chr_Hair_30", "Chr_Hair_31", "Chr_Hair_32", "Chr_Hair_33", "Chr_Hair_34", "Chr_Hair_35",
    "Chr_Hair_36", "Chr_Hair_37", "Chr_Hair_38"};

}  // namespace zorvi::CO
