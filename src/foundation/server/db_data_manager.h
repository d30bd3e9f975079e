#pragma once

#include <functional>
#include <string>

#include "engine/platform/http_client.h"
#include "engine/scene/singleton_behaviour.h"
#include "foundation/prelude.h"
#include "foundation/server/server_results.h"
#include "foundation/text/text_manager.h"

namespace zorvi {

/// The game server's client. Every operation calls back exactly once, in a later frame, however the request went.
/// Requests outlive the scene that made them, so a scene's component wraps its callback in Guard().
class DBDataManager : public SingletonBehaviour<DBDataManager> {
public:
    template <class Result>
    using Callback = std::function<void(const Result&)>;
    using SuccessCallback = std::function<void(bool isSuccess)>;

    /// Finds a free user id and registers it. The result is empty when that fails.
    void GenerateUserID(Callback<std::string> callback);
    /// `gameData` is the enciphered backup record, of which the server keeps the latest.
    void UpdateUserLastLoginDateTime(const std::string& userID, const std::string& gameData, SuccessCallback callback);
    void DeleteUserData(const std::string& userID, SuccessCallback callback);

    /// Stores the enciphered record for the settings' user, under a new restore id and password.
    void BackupGameDataToCloud(const std::string& backupData, Callback<BackupGameDataResult> callback);
    /// With an empty restore id and password, asks for the user's own backup.
    void GetGameDataFromCloudBackup(const std::string& userID, const std::string& restoreID,
                                    const std::string& password, Callback<GetGameDataFromCloudBackupResult> callback);
    void UpdateRestoreCountOnCloudBackup(const std::string& userID, const std::string& restoreID,
                                         const std::string& password, SuccessCallback callback);

    /// Fetches one waiting present.
    void GetPresentData(const std::string& userID, Callback<GetPresentDataResult> callback);
    void RegistPresentItemReceived(const std::string& userID, const std::string& presentID, SuccessCallback callback);

    /// Falls back on the device's UTC time.
    void GetServerDateTime(Callback<DateTime> callback);
    void GetAppVersionInfo(Callback<GetAppVersionInfoResult> callback);

private:
    using Form = HttpClient::Form;

    /// Sends one request, and leaves the body of its answer in `answer`.
    Task Post(const char* mode, Form fields, std::string& answer);
    Task PostThen(const char* mode, Form fields, Callback<std::string> onAnswer);
    /// For a request that is answered yes or no.
    void Command(const char* mode, Form fields, SuccessCallback callback);
    /// For a request that is answered with a record. Without one, `fallback` is passed on with an error message.
    template <class Result, class Reader>
    void Fetch(const char* mode, Form fields, Reader read, Result fallback, KEY notFound, Callback<Result> callback);
    template <class Reader>
    auto TryRead(const std::string& answer, Reader read) const;

    /// Asks under `mode` whether ids that `makeID` makes are taken, until one is not, leaving it in fields[field] and
    /// the last answer in `answer`. When CO::MAX_REQUEST_COUNT ids in a row are taken, the answer is a failed
    /// connection's.
    Task FindFreeID(const char* mode, const char* field, std::function<std::string()> makeID, Form& fields,
                    std::string& answer);
    Task RegisterFreeUserID(Callback<std::string> callback);
    Task StoreUnderFreeRestoreID(std::string backupData, Callback<BackupGameDataResult> callback);

    std::string FetchError(const std::string& answer, KEY notFound) const;
    std::string ErrorText(KEY key, const char* step = "") const;
    DateTime LocalNow() const;
};

}  // namespace zorvi
