/*
 * Turns each operation on the game server into a form, posts it and hands the outcome to a
 * callback. Post is the one place that sends: Command reads its answer as yes or no, Fetch as an
 * enciphered record, and the two id searches repeat it until an id is free. A failed connection
 * becomes an answer string like the server's own, so later steps only compare strings. Failures
 * reach callers as false, an empty id, an error message or, for the server's time, the device's
 * clock.
 */
#include "foundation/server/db_data_manager.h"

#include "engine/platform/release_settings.h"
#include "foundation/cipher/text_cipher.h"
#include "foundation/co.h"
#include "foundation/server/identifiers.h"
#include "foundation/server/server_protocol.h"
#include "foundation/server/server_records.h"
#include "foundation/settings/config_manager.h"

namespace zorvi {

using namespace ServerProtocol;

// `answer` is written frames later, so it must live until the task ends; the callers keep it as a
// local of a coroutine that awaits this one. `fields` is a copy, so the mode and signature added
// here never show up in the caller's form, which can be used again for another mode.
Task DBDataManager::Post(const char* mode, Form fields, std::string& answer) {
    const auto& release = GetWorld().Get<ReleaseSettings>();
    fields[ARG_MODE] = mode;
    fields[ARG_SIGNATURE] = release.SIGNATURE;
    const auto response = GetWorld().Get<HttpClient>().PostForm(release.URL_API, fields);
    // Waits before it looks, so that even a response that is done at once is answered in a later
    // frame.
    do {
        co_await NextFrame();
    } while (!response->isDone);
    answer = response->body.value_or(RESULT_NETWORK_ERROR);
}

Task DBDataManager::PostThen(const char* mode, Form fields, Callback<std::string> onAnswer) {
    std::string answer;
    co_await Post(mode, std::move(fields), answer);
    onAnswer(answer);
}

void DBDataManager::Command(const char* mode, Form fields, SuccessCallback callback) {
    // Only "1" counts as success. "0", "-1" and a failed connection all become false, and the
    // caller cannot tell them apart.
    StartTask(
        PostThen(mode, std::move(fields), [callback](const std::string& answer) { callback(answer == RESULT_TRUE); }));
}

/// Empty for a result code, an error page and anything else that is not the record.
template <class Reader>
auto DBDataManager::TryRead(const std::string& answer, Reader read) const {
    using Record = std::optional<decltype(read(answer))>;
    // The return type is deduced from this body, so the definition has to stay above the functions
    // that call it.
    try {
        return Record(read(GetWorld().Get<TextCipher>().Decode(answer)));
    } catch (const std::exception&) {
        return Record();
    }
}

// `Result` is deduced from the callback, as a braced `fallback` deduces nothing; callers therefore
// have to pass a real Callback and not a bare lambda. The lambda is mutable because it writes the
// error message into its own copy of `fallback`.
template <class Result, class Reader>
void DBDataManager::Fetch(const char* mode, Form fields, Reader read, Result fallback, KEY notFound,
                          Callback<Result> callback) {
    StartTask(PostThen(mode, std::move(fields), [=, this](const std::string& answer) mutable {
        if (const auto record = TryRead(answer, read)) return callback(*record);
        fallback.errorMessage = FetchError(answer, notFound);
        callback(fallback);
    }));
}

void DBDataManager::GenerateUserID(Callback<std::string> callback) {
    StartTask(RegisterFreeUserID(std::move(callback)));
}

Task DBDataManager::FindFreeID(const char* mode, const char* field, std::function<std::string()> makeID, Form& fields,
                               std::string& answer) {
    for (int tries = 0; tries < CO::MAX_REQUEST_COUNT; ++tries) {
        fields[field] = makeID();
        co_await Post(mode, fields, answer);
        // Any answer but "1" ends the search, errors included, so callers must compare with
        // RESULT_FALSE before they use the id. With the answers "1", "1", "0", the third id stays
        // in `fields` and `answer` is "0".
        if (answer != RESULT_TRUE) co_return;
    }
    // A server that finds every id taken is of no more use than one that cannot be reached.
    answer = RESULT_NETWORK_ERROR;
}

Task DBDataManager::RegisterFreeUserID(Callback<std::string> callback) {
    Form fields;
    std::string answer;
    co_await FindFreeID(
        MODE_IS_EXISTS_USER_ID, ARG_USER_ID, [this] { return MakeUserID(LocalNow()); }, fields, answer);
    // FindFreeID never leaves "1" behind, so a "1" after this line can only come from the
    // registration. Should the id be taken between the two requests, the server's second answer
    // decides.
    if (answer == RESULT_FALSE) co_await Post(MODE_REGIST_USER_ID, fields, answer);
    callback(answer == RESULT_TRUE ? fields[ARG_USER_ID] : "");
}

void DBDataManager::UpdateUserLastLoginDateTime(const std::string& userID, const std::string& gameData,
                                                SuccessCallback callback) {
    Command(MODE_UPDATE_LAST_LOGIN_DATE_TIME, {{ARG_USER_ID, userID}, {ARG_GAME_DATA, gameData}}, std::move(callback));
}

void DBDataManager::DeleteUserData(const std::string& userID, SuccessCallback callback) {
    const std::string& marker = GetWorld().Get<ReleaseSettings>().DELETE_MARKER;
    // Unlike the other requests, this one sends the user id enciphered, with the marker on both
    // sides of it.
    const std::string sealedID = GetWorld().Get<TextCipher>().Encode(marker + userID + marker);
    Command(MODE_DELETE_USER_ID, {{ARG_USER_ID, sealedID}}, std::move(callback));
}

void DBDataManager::BackupGameDataToCloud(const std::string& backupData, Callback<BackupGameDataResult> callback) {
    StartTask(StoreUnderFreeRestoreID(backupData, std::move(callback)));
}

// Takes the backup by value, as the task runs on after the caller's string may be gone.
Task DBDataManager::StoreUnderFreeRestoreID(std::string backupData, Callback<BackupGameDataResult> callback) {
    Form fields;
    std::string answer;
    co_await FindFreeID(MODE_IS_EXISTS_RESTORE_ID, ARG_RESTORE_ID, MakeRestoreID, fields, answer);
    // A failed search ends here with ":002" after the message, and a failed store below with
    // ":003".
    if (answer != RESULT_FALSE)
        co_return callback({.errorMessage = ErrorText(KEY::MSG_TEMPLATE_DB_NETWORK_ERROR, STEP_CHECK_RESTORE_ID)});

    fields[ARG_PASSWORD] = MakeRestorePassword();
    fields[ARG_USER_ID] = GetWorld().Get<ConfigManager>().UserID;
    fields[ARG_GAME_DATA] = std::move(backupData);
    co_await Post(MODE_REGIST_RESTORE, fields, answer);
    if (answer != RESULT_TRUE)
        co_return callback({.errorMessage = ErrorText(KEY::MSG_TEMPLATE_DB_NETWORK_ERROR, STEP_STORE_BACKUP)});
    // The server answers the store with a bare yes, so the id and password are taken from the form
    // that was sent.
    callback({.restoreID = fields[ARG_RESTORE_ID], .password = fields[ARG_PASSWORD]});
}

void DBDataManager::GetGameDataFromCloudBackup(const std::string& userID, const std::string& restoreID,
                                               const std::string& password,
                                               Callback<GetGameDataFromCloudBackupResult> callback) {
    // The fallback is filled by position, so its order must follow the result's fields. It repeats
    // what was asked for, and a failed result still carries the ids.
    Fetch(MODE_GET_RESTORE_DATA, {{ARG_RESTORE_ID, restoreID}, {ARG_PASSWORD, password}, {ARG_USER_ID, userID}},
          ServerRecords::ReadRestoreData, {restoreID, password, userID, LocalNow(), LocalNow()},
          KEY::MSG_TEMPLATE_CLOUD_BACKUP_RESTORE_DATA_NOT_FOUND, std::move(callback));
}

void DBDataManager::UpdateRestoreCountOnCloudBackup(const std::string& userID, const std::string& restoreID,
                                                    const std::string& password, SuccessCallback callback) {
    Command(MODE_UPDATE_RESTORE_INFO, {{ARG_RESTORE_ID, restoreID}, {ARG_PASSWORD, password}, {ARG_USER_ID, userID}},
            std::move(callback));
}

void DBDataManager::GetPresentData(const std::string& userID, Callback<GetPresentDataResult> callback) {
    Fetch(MODE_GET_PRESENT_DATA, {{ARG_USER_ID, userID}}, ServerRecords::ReadPresentItemData,
          {.userID = userID, .registDateTime = LocalNow()}, KEY::MSG_TEMPLATE_DATA_NOT_FOUND, std::move(callback));
}

void DBDataManager::RegistPresentItemReceived(const std::string& userID, const std::string& presentID,
                                              SuccessCallback callback) {
    Command(MODE_REGIST_RECEIVE_ITEM_INFO, {{ARG_USER_ID, userID}, {ARG_PRESENT_ID, presentID}}, std::move(callback));
}

void DBDataManager::GetServerDateTime(Callback<DateTime> callback) {
    StartTask(PostThen(MODE_GET_SERVER_DATE_TIME, {}, [this, callback](const std::string& answer) {
        callback(TryRead(answer, ServerRecords::ReadServerDateTimeData)
                     .value_or(DateTime::UtcNow(GetWorld().Get<Device>())));
    }));
}

void DBDataManager::GetAppVersionInfo(Callback<GetAppVersionInfoResult> callback) {
    // TryRead hands a reader nothing but the text, so the platform is bound to it beforehand.
    const auto read = [platform = GetWorld().Get<Device>().GetPlatform()](std::string_view json) {
        return ServerRecords::ReadAppVersionInfo(json, platform);
    };
    Fetch(MODE_GET_APP_VERSION_INFO, {}, read, {}, KEY::MSG_TEMPLATE_APP_VERSION_INFO_NOT_FOUND, std::move(callback));
}

std::string DBDataManager::FetchError(const std::string& answer, KEY notFound) const {
    // "0" and "-1" give the caller's own message without a step. "-999" gives the network message,
    // and anything else, such as a record that could not be read, the general one, both followed
    // by ":001".
    if (answer == RESULT_FALSE || answer == RESULT_ERROR) return ErrorText(notFound);
    return ErrorText(answer == RESULT_NETWORK_ERROR ? KEY::MSG_TEMPLATE_DB_NETWORK_ERROR : KEY::MSG_TEMPLATE_DB_ERROR,
                     STEP_FETCH);
}

std::string DBDataManager::ErrorText(KEY key, const char* step) const {
    return GetWorld().Get<TextManager>().Get(key) + step;
}

DateTime DBDataManager::LocalNow() const {
    return DateTime::LocalNow(GetWorld().Get<Device>());
}

}  // namespace zorvi
