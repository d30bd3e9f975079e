/*
 * Sends DBDataManager's operations through HttpClient to a StandInServer and checks both what
 * comes back and what the server received. Each helper of the fixture hands a member function to
 * Call, which runs frames until the client is idle and returns the single result. Tests prepare
 * the server with text commands or by writing its state through Lock, where scripted answers go by
 * request mode and an outage replaces the reply to every request. The failure tests share one
 * routine that goes through all the operations.
 */
#include <thread>

#include <gmock/gmock.h>

#include "foundation/server/db_data_manager.h"
#include "foundation/settings/config_manager.h"
#include "support/foundation_world.h"
#include "support/server/stand_in_server.h"

namespace zorvi {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using support::Reply;
using support::StandInServer;

struct Server : Test {
    Server() { world.StartServices(); }

    /// Runs an operation to its end and gives what it called back with, which it must do once, and not at once.
    template <class Result, class Operation, class... Arguments>
    Result Call(Operation operation, Arguments... arguments) {
        // Shared with the callback, so that one arriving after Call has returned would still write
        // to a living vector.
        const auto results = std::make_shared<std::vector<Result>>();
        (DBDataManager::Instance(world)->*operation)(arguments...,
                                                     [results](const Result& result) { results->push_back(result); });
        EXPECT_TRUE(results->empty());
        do {
            world.RunFrames();
            // Steps the device clock on each pass, so a retry can build its ID from a later time.
            // The short real sleep below leaves the network time to work.
            world.device.now += 1ms;
            std::this_thread::sleep_for(100us);
        } while (world.Get<HttpClient>().IsBusy());
        // Two more frames give a wrongly repeated callback the chance to show up before the
        // results are counted.
        world.RunFrames(2);
        EXPECT_EQ(results->size(), 1u);
        return results->at(0);
    }

    std::string Register() { return Call<std::string>(&DBDataManager::GenerateUserID); }
    // The data contains characters with a meaning of their own in an encoded form, such as the
    // plus sign that stands for a space, so only correct escaping brings it back unchanged.
    auto BackUp() { return Call<BackupGameDataResult>(&DBDataManager::BackupGameDataToCloud, "a+b/c=="); }
    auto Fetch(std::string userID, std::string restoreID, std::string password) {
        return Call<GetGameDataFromCloudBackupResult>(&DBDataManager::GetGameDataFromCloudBackup, userID, restoreID,
                                                      password);
    }
    auto Present() { return Call<GetPresentDataResult>(&DBDataManager::GetPresentData, "7"); }
    auto Versions() { return Call<GetAppVersionInfoResult>(&DBDataManager::GetAppVersionInfo); }
    DateTime Time() { return Call<DateTime>(&DBDataManager::GetServerDateTime); }

    std::string Text(KEY key) { return world.Get<TextManager>().Get(key); }
    Reply Enciphered(const char* text) { return {world.Get<TextCipher>().Encode(text)}; }

    /// `message` is the one that a failed fetch is to give.
    void ExpectEveryOperationToFail(KEY message) {
        // Ten operations follow, each of which stops at its first failed request. The HTTP error
        // test counts exactly ten requests, so an operation added here changes that number too.
        EXPECT_EQ(Register(), "");
        EXPECT_FALSE(Call<bool>(&DBDataManager::UpdateUserLastLoginDateTime, "7", "data"));
        EXPECT_FALSE(Call<bool>(&DBDataManager::UpdateRestoreCountOnCloudBackup, "7", "1", "2"));
        EXPECT_FALSE(Call<bool>(&DBDataManager::RegistPresentItemReceived, "7", "1"));
        EXPECT_FALSE(Call<bool>(&DBDataManager::DeleteUserData, "7"));
        // A backup reports the network message whatever the cause, which is why `message` is not
        // used here. Its suffix tells the step: 002 when no free ID was found, 003 when storing
        // the data failed.
        EXPECT_EQ(BackUp().errorMessage, Text(KEY::MSG_TEMPLATE_DB_NETWORK_ERROR) + ":002");
        EXPECT_EQ(Fetch("7", "1", "2").errorMessage, Text(message) + ":001");
        EXPECT_EQ(Present().errorMessage, Text(message) + ":001");
        EXPECT_EQ(Versions().errorMessage, Text(message) + ":001");
        // A time has no error field, so a failure still yields a UTC time.
        EXPECT_EQ(Time().kind, DateTimeKind::Utc);
    }

    // The server must be declared before the world, which is built from its release settings. It
    // is therefore also destroyed after the world.
    StandInServer server{LoadReleaseSettings()};
    support::FoundationWorld world{server.Release()};
};

TEST_F(Server, AUserRegistersLogsInAndIsDeleted) {
    world.device.utcOffset = 2h;
    world.device.now += 7min + 9s + 123ms;
    // Mode 1 asks whether an ID is taken, and "1" means yes. Two taken IDs make three searches,
    // and the registration is the fourth request, so requests[2] carries the ID that was accepted.
    server.Lock()->scripted["1"] = {{"1"}, {"1"}};
    const std::string userID = Register();
    // A copy, so the checks below no longer touch the server's state.
    const auto requests = server.Lock()->requests;
    ASSERT_EQ(requests.size(), 4u);
    // The ID is made of the local time: millisecond 123, year 25, hour 02, second 09, month 03,
    // minute 07 and day 05. The hour already includes the offset of two hours.
    EXPECT_EQ(requests[0].at("uid"), "123250209030705");
    EXPECT_NE(requests[0].at("uid"), userID);
    EXPECT_EQ(requests[2].at("uid"), userID);

    EXPECT_TRUE(Call<bool>(&DBDataManager::UpdateUserLastLoginDateTime, userID, "record"));
    EXPECT_EQ(server.Lock()->users.at(userID), "record");
    EXPECT_TRUE(Call<bool>(&DBDataManager::DeleteUserData, userID));
    EXPECT_TRUE(server.Lock()->users.empty());

    // The search now finds a free ID but the registration itself is refused, which has to give an
    // empty ID too.
    server.Command("answer 2 0");
    EXPECT_EQ(Register(), "");
}

TEST_F(Server, ABackupComesBackWithItsIdAndPassword) {
    world.Get<ConfigManager>().UserID = "7";
    // The first backup ID is reported as taken, so the one returned must differ from the one in
    // the first request.
    server.Command("answer 3 1");
    const auto made = BackUp();
    EXPECT_THAT(made.restoreID, MatchesRegex("[0-9]{10}"));
    EXPECT_THAT(made.password, MatchesRegex("[0-9]{5}"));
    EXPECT_NE(server.Lock()->requests.at(0).at("rid"), made.restoreID);

    server.Command("hours 25");
    // User 8 fetches what user 7 stored, by ID and password. The 25 is the number of hours since
    // the backup was made, and the default date with the count of 0 says it has not been restored
    // yet.
    const auto fetched = Fetch("8", made.restoreID, made.password);
    EXPECT_THAT(fetched, FieldsAre(made.restoreID, made.password, "7", DateTime::From({2025, 3, 5, 12}), DateTime(), 0,
                                   25, "a+b/c==", ""));
    EXPECT_TRUE(Call<bool>(&DBDataManager::UpdateRestoreCountOnCloudBackup, "8", made.restoreID, made.password));
    // The restore was recorded 25 hours after noon on 5 March, which is 13:00 on 6 March.
    EXPECT_EQ(Fetch("7", "", "").lastRestoreDateTime, DateTime::From({2025, 3, 6, 13}));
    EXPECT_EQ(Fetch("8", made.restoreID, "wrong").errorMessage,
              Text(KEY::MSG_TEMPLATE_CLOUD_BACKUP_RESTORE_DATA_NOT_FOUND));

    server.Command("answer 4 -1");
    EXPECT_THAT(BackUp(), FieldsAre("", "", Text(KEY::MSG_TEMPLATE_DB_NETWORK_ERROR) + ":003"));
}

TEST_F(Server, APresentWaitsUntilItIsReceived) {
    server.Command("present 0001000 50");
    const auto present = Present();
    // The item ID is text, so its leading zeros have to survive.
    EXPECT_EQ(present.itemID, "0001000");
    EXPECT_EQ(present.itemCount, 50);
    EXPECT_EQ(present.message.English, "A gift for you.\nEnjoy!");
    EXPECT_THAT(present.message.ChineseTranditional, HasSubstr("禮物"));
    EXPECT_TRUE(Call<bool>(&DBDataManager::RegistPresentItemReceived, "7", present.presentID));
    // Having no present is an ordinary answer, so its message comes without the numbered suffix
    // that failures carry.
    EXPECT_EQ(Present().errorMessage, Text(KEY::MSG_TEMPLATE_DATA_NOT_FOUND));
}

TEST_F(Server, VersionsAreThoseOfThePlatform) {
    server.Lock()->outage = Enciphered(R"({"CurrentAndroid": 4, "CurrentIos": 3, "MinAndroid": 2})");
    // The record has no MinIos, and a missing minimum reads as 0. After the change to Android the
    // same record gives 4 and 2.
    EXPECT_THAT(Versions(), FieldsAre(3, 0, ""));
    world.device.platform = Platform::Android;
    EXPECT_THAT(Versions(), FieldsAre(4, 2, ""));
}

TEST_F(Server, TheTimeIsTheServersUnlessItIsImpossible) {
    server.Command("hours 48");
    EXPECT_EQ(Time(), DateTime::From({2025, 3, 7, 12}));
    // The records lack fields, name 29 February in a year that is not a leap year, or have an hour
    // past 23. Month 257 would become 1 if cut to eight bits, and year 4294969321 would become
    // 2025 if cut to 32.
    for (const char* record :
         {"{}", R"({"year": 2025, "month": 2, "day": 29})", R"({"year": 2025, "month": 257, "day": 1})",
          R"({"year": 4294969321, "month": 1, "day": 1})", R"({"year": 2025, "month": 1, "day": 1, "hour": 24})"}) {
        server.Lock()->outage = Enciphered(record);
        // The server's clock is two days ahead, so 5 March can only be the device's date. Only
        // dates are compared, because the device clock moves during each call.
        EXPECT_EQ(Time().Date(), DateTime::From({2025, 3, 5})) << record;
    }
}

TEST_F(Server, AnUnreadableAnswerFailsEveryOperation) {
    // The replies fail at successive stages: two are not enciphered at all, one is cut short, one
    // deciphers to something other than JSON, one is JSON but no object, and the last is an object
    // whose fields have the wrong types.
    const Reply replies[] = {{"<h1>Internal Server Error</h1>"},
                             {""},
                             {Enciphered(R"({"MinIos": 100, "ItemCount": 1})").body.substr(0, 24)},
                             Enciphered("not JSON"),
                             Enciphered("[1, 2]"),
                             Enciphered(R"({"GameData": 5, "ItemCount": "3", "MinIos": 1.5, "year": []})")};
    for (const Reply& reply : replies) {
        SCOPED_TRACE(reply.body);
        server.Lock()->outage = reply;
        ExpectEveryOperationToFail(KEY::MSG_TEMPLATE_DB_ERROR);
    }
}

TEST_F(Server, ABrokenConnectionFailsEveryOperation) {
    server.Lock()->outage = Reply{"10", 200, Reply::Delivery::Cut};  // What arrives is "1", which would mean yes.
    ExpectEveryOperationToFail(KEY::MSG_TEMPLATE_DB_NETWORK_ERROR);

    server.Command("stall");
    // Each operation has to wait out the stall, so a short patience keeps ten of them quick.
    world.Get<HttpClient>().options.patience = 30ms;
    ExpectEveryOperationToFail(KEY::MSG_TEMPLATE_DB_NETWORK_ERROR);
}

TEST_F(Server, AnAnswerThatTricklesRunsOutOfTime) {
    server.Command("trickle 0.2");  // Well within the patience, and each answer alone would come in time.
    // Since bytes keep arriving, the patience is not used up, and the deadline is what ends the
    // operation.
    world.Get<HttpClient>().options.deadline = 50ms;
    ExpectEveryOperationToFail(KEY::MSG_TEMPLATE_DB_NETWORK_ERROR);
}

TEST_F(Server, AnHttpErrorFailsEveryOperationAsAConnectionDoes) {
    for (const int status : {302, 307, 404, 500, 503}) {
        SCOPED_TRACE(status);
        server.Command("status " + std::to_string(status));  // Under 2xx, each "1" would be a yes.
        // Cleared for each status, so that the count below covers this round of operations alone.
        server.Lock()->requests.clear();
        ExpectEveryOperationToFail(KEY::MSG_TEMPLATE_DB_NETWORK_ERROR);
        EXPECT_EQ(server.Lock()->requests.size(), 10u) << "one request an operation, with no redirect followed";
    }
}

TEST_F(Server, AnIdSearchGivesUpAfterAThousandTakenIds) {
    // After 999 taken IDs the thousandth is free, which is still within the limit. That makes 1000
    // searches and one registration, 1001 requests.
    server.Lock()->scripted["1"].assign(999, {"1"});
    EXPECT_NE(Register(), "");
    EXPECT_EQ(server.Lock()->requests.size(), 1001u);

    world.Get<ConfigManager>().UserID = "7";
    server.Command("taken");
    const auto searches = [this](const char* mode) {
        return std::ranges::count(server.Lock()->requests, mode, [](const auto& form) { return form.at("mode"); });
    };
    server.Lock()->requests.clear();
    EXPECT_EQ(Register(), "");
    EXPECT_EQ(searches("1"), 1000);
    EXPECT_EQ(BackUp().errorMessage, Text(KEY::MSG_TEMPLATE_DB_NETWORK_ERROR) + ":002");
    EXPECT_EQ(searches("3"), 1000);
    // Two exhausted searches of 1000 requests each account for everything sent, so neither a
    // registration nor a backup followed them.
    EXPECT_EQ(server.Lock()->requests.size(), 2000u);
}

TEST_F(Server, NothingIsSentToAServerThatIsAbsentOrCannotProveItself) {
    // Both servers really listen, so their empty request lists at the end show that the client
    // turned away before sending a form. The misnamed one comes with its own CA file, which leaves
    // the host name as the only reason to refuse it.
    StandInServer stranger(LoadReleaseSettings()), misnamed(LoadReleaseSettings(), "192.0.2.1");
    const std::string trusted = server.Release().CA_FILE;
    const struct {
        const char* fault;
        std::string url, caFile;
    } cases[] = {
        {"no server", "", ""},
        {"refused", "https://127.0.0.1:1/api", trusted},
        {"untrusted", stranger.Release().URL_API, trusted},
        {"unknown to the system", stranger.Release().URL_API, ""},
        {"wrong host name", misnamed.Release().URL_API, misnamed.Release().CA_FILE},
    };
    for (const auto& [fault, url, caFile] : cases) {
        SCOPED_TRACE(fault);
        world.Get<ReleaseSettings>().URL_API = url;
        world.Get<HttpClient>().options.caFile = caFile;
        ExpectEveryOperationToFail(KEY::MSG_TEMPLATE_DB_NETWORK_ERROR);
    }
    EXPECT_TRUE(stranger.Lock()->requests.empty() && misnamed.Lock()->requests.empty());
}

TEST_F(Server, ARequestOutlivesItsScene) {
    world.resources.AddText("Scenes/Again.xml", R"(<Scene><Object template="Prefabs/Services/Foundation"/></Scene>)");
    server.Command("version 101");
    // The scene is exchanged around the request, and the answer must still reach the callback that
    // Call is waiting for.
    world.scenes.Load("Again");
    EXPECT_EQ(Versions().minVersion, 101);
    EXPECT_EQ(world.scenes.Current(), "Again");
}

}  // namespace
}  // namespace zorvi
