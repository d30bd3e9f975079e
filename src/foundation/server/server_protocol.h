#pragma once

/// The words that the game and its server exchange; see docs/server.md.
namespace zorvi::ServerProtocol {

inline constexpr char ARG_MODE[] = "mode";
inline constexpr char ARG_SIGNATURE[] = "sig";
inline constexpr char ARG_USER_ID[] = "uid";
inline constexpr char ARG_RESTORE_ID[] = "rid";
inline constexpr char ARG_PASSWORD[] = "p";
inline constexpr char ARG_GAME_DATA[] = "data";
inline constexpr char ARG_PRESENT_ID[] = "pid";

inline constexpr char MODE_IS_EXISTS_USER_ID[] = "1";
inline constexpr char MODE_REGIST_USER_ID[] = "2";
inline constexpr char MODE_IS_EXISTS_RESTORE_ID[] = "3";
inline constexpr char MODE_REGIST_RESTORE[] = "4";
inline constexpr char MODE_GET_RESTORE_DATA[] = "5";
inline constexpr char MODE_UPDATE_RESTORE_INFO[] = "6";
inline constexpr char MODE_GET_PRESENT_DATA[] = "7";
inline constexpr char MODE_REGIST_RECEIVE_ITEM_INFO[] = "8";
inline constexpr char MODE_UPDATE_LAST_LOGIN_DATE_TIME[] = "9";
inline constexpr char MODE_GET_APP_VERSION_INFO[] = "10";
inline constexpr char MODE_GET_SERVER_DATE_TIME[] = "98";
inline constexpr char MODE_DELETE_USER_ID[] = "99";

inline constexpr char RESULT_TRUE[] = "1";
inline constexpr char RESULT_FALSE[] = "0";
inline constexpr char RESULT_ERROR[] = "-1";
/// Never sent: the client's own word for a failed connection.
inline constexpr char RESULT_NETWORK_ERROR[] = "-999";

// These follow an error message, and tell support which step failed.
inline constexpr char STEP_FETCH[] = ":001";
inline constexpr char STEP_CHECK_RESTORE_ID[] = ":002";
inline constexpr char STEP_STORE_BACKUP[] = ":003";

}  // namespace zorvi::ServerProtocol
