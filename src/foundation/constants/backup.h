/*
 * Gives the keys, version and separator characters of a backup record.
 */
#pragma once

/// The layout of the backup record.
namespace zorvi::CO {
inline constexpr int NEED_HOUR_FOR_BACKUP_AVAILABLE = 24;
inline constexpr char PREFS_KEY_BACKUP_DATA_VERSION[] = "P_K_BK_VER";
inline constexpr char PREFS_KEY_IS_TERMINAL_ANDROID[] = "P_K_IS_ANDROID";
inline constexpr int BACKUP_DATA_VERSION = 1;
inline constexpr char BACKUP_DATA_SEPARATOR = '\t';
inline constexpr char BACKUP_CONTENT_SEPARATOR = ':';
inline constexpr char BACKUP_DATA_ITEM_INFO_SEPARATOR = '|';
// A time such as 12:30 contains ':', which also separates contents, so '=' stands in for it.
inline constexpr char BACKUP_DATE_TIME_SEPARATOR_REPLACE_CHAR = '=';

}  // namespace zorvi::CO
