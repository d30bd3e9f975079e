#pragma once

/// Frame rates, the marks used in texts, and the values that stand for "none".
namespace zorvi::CO {
inline constexpr bool IsVisibleDebugContents = false;
inline constexpr int TARGET_FRAME_RATE_NORMAL = 30;
inline constexpr int TARGET_FRAME_RATE_HIGH = 60;

// Texts
inline constexpr char CONVERT_SPECIFIER[] = "G";
inline constexpr char MARK_BREAK[] = "#BR#";
inline constexpr char PARAMETER_MARK_INC[] = "  +  ";
inline constexpr char PARAMETER_MARK_DEC[] = "  -  ";
inline constexpr int PARAMETER_DIGIT = 4;

// From this API level on, the app draws under the system bars.
inline constexpr int ANDROID_API_LEVEL_FORCE_FULL_SCREEN = 35;

// Ids and indices
inline constexpr int ITEM_SUB_ID_START_VALUE = 0;
inline constexpr int PREFS_INVALID_INT_VALUE = -9999;
inline constexpr int CSV_ITEM_NOT_USE_VALUE = -1;
inline constexpr char CSV_BUFF_STATUS_INFO_SEPARATOR = '|';
inline constexpr int ENEMY_CHARACTER_MANAGER_INDEX_OFFSET = 10000;
inline constexpr char NOT_SET_ID[] = "-1";
inline constexpr int NOT_SELECTED_INDEX = -1;

// Placeholders
inline constexpr char MSG_REPLACE_KEY_NUMBER[] = "#NUMBER#";
inline constexpr char MSG_REPLACE_KEY_NUMBER_1[] = "#NUMBER_1#";
inline constexpr char MSG_REPLACE_KEY_NUMBER_2[] = "#NUMBER_2#";
inline constexpr char MSG_REPLACE_KEY_NUMBER_3[] = "#NUMBER_3#";
inline constexpr char MSG_REPLACE_KEY_NUMBER_4[] = "#NUMBER_4#";
inline constexpr char MSG_REPLACE_KEY_STRING[] = "#STRING#";
inline constexpr char MSG_REPLACE_KEY_STRING_1[] = "#STRING_1#";
inline constexpr char MSG_REPLACE_KEY_STRING_2[] = "#STRING_2#";
inline constexpr char MSG_REPLACE_KEY_STRING_3[] = "#STRING_3#";
inline constexpr char MSG_REPLACE_KEY_STRING_4[] = "#STRING_4#";

// Fades
inline constexpr float BGM_FADE_TIME_SEC = 1.0f;
inline constexpr float CHANGE_SCENE_FADE_SEC = 1.0f;

}  // namespace zorvi::CO
