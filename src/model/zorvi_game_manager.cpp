/*
 * Brings the game up and then passes calls on to objects that the world owns. Init fetches or
 * creates the table reading, the clock, the boxes and the settings, and StartUp then reads the
 * stored save and sets the table and player data pointers. Saving, deleting, restoring and
 * uploading first test IsStarted, so they change nothing while the player data is missing. Results
 * of the commits made here go through TellIfRefused, except that of a restore, which is left to
 * the caller.
 */
#include "model/zorvi_game_manager.h"

#include "foundation/co.h"
#include "foundation/server/db_data_manager.h"
#include "foundation/zorvi_util.h"
#include "model/saves/backup_record.h"

namespace zorvi {
namespace {

// Turns a missing server object into an exception. During StartUp that exception ends in the
// handlers of Init and so in an error box.
DBDataManager& Server(World& world) {
    DBDataManager* server = DBDataManager::Instance(world);
    if (!server) throw std::runtime_error("DBDataManager is nothing");
    return *server;
}

}  // namespace

ZorviGameManager& ZorviGameManager::Of(World& world) {
    ZorviGameManager* game = Instance(world);
    if (!game) throw std::runtime_error("ZorviGameManager is nothing");
    return *game;
}

void ZorviGameManager::Init() {
    SetLogEnabled(false);
    World& world = GetWorld();
    // Mostly begun before the first scene was built.
    reading = &world.GetOrEmplace<MasterReading>(world);
    clock = &world.Get<GameClock>();
    boxes = &world.Emplace<MessageBoxes>(world);
    // Created before StartUp, because the inquiry button of either error box reads the user id
    // from it. The server is looked up only when an id is asked for.
    auto& config = world.Emplace<zorvi::ConfigManager>(
        world.Get<EncryptedPrefs>(), world.Get<Device>(),
        Guard([this](auto callback) { Server(GetWorld()).GenerateUserID(Guard(std::move(callback))); }));
    // A change of settings takes the same path as the other save points, so before the start is
    // complete it commits nothing.
    config.savePoint = Guard([this] { Save(SavePoint::Settings); });
    try {
        StartUp();
    } catch (const SaveDamaged& damage) {
        // Handlers are tried in order, so a damaged save gets its own box and only other failures
        // reach the general handler below.
        world.Get<EncryptedPrefs>().Store().Seal();
        LogError(fmt::format("InitError: {}", damage.what()));
        return ShowDamagedSaveBox(damage.what());
    } catch (const std::exception& error) {
        LogError(fmt::format("InitError: {}", error.what()));
        return ShowFatalErrorMessageBox("InitError", error.what());
    }
    // Not before: a start that fails must neither register a user nor store one.
    if (config.UserID.empty()) config.RegistUserID();
    // Both handlers return before this line, so a failed start never gets to this commit. If the
    // commit is refused the game still runs, and the player is told.
    TellIfRefused(data->SaveStart());
}

void ZorviGameManager::StartUp() {
    World& world = GetWorld();
    auto& prefs = world.Get<EncryptedPrefs>();
    // Every row is read before anything else, and judged before anything is written.
    StoredSave stored(prefs);
    // Next, so that whatever fails then, the support mail names the user and the sound switches hold.
    auto& config = world.Get<zorvi::ConfigManager>();
    config.LoadStoredValues();

    reading->HandTextsTo(world.Get<TextManager>());
    // The answer goes to the clock through GetServerDateTimeResult, and nothing below uses it.
    Server(world).GetServerDateTime(Guard([this](DateTime now) { GetServerDateTimeResult(now); }));

    masters = &reading->Masters();
    // Comes last because IsStarted tests this pointer. If the construction throws, it stays null
    // and the save points answer false.
    data = &world.Emplace<PlayerData>(*masters, prefs, config, stored);
}

void ZorviGameManager::ShowDamagedSaveBox(const std::string& why) {
    const std::string folder = GetWorld().Get<Device>().DataFolder().string();
    // The settings may be what is damaged, and they are read before the texts are handed over.
    TextManager texts = GetWorld().Get<TextManager>();
    std::string message;
    try {
        // Fills the local copy, not the world's TextManager. If reading or formatting throws, the
        // English sentence below takes its place.
        reading->HandTextsTo(texts);
        message = texts.Format(KEY::MSG_ERROR_SAVE_DAMAGED, {{CO::MSG_REPLACE_KEY_STRING, folder}});
    } catch (const std::exception&) {
        message = fmt::format("The save in {} is damaged, and has been left as it is.", folder);
    }
    boxes->ShowFatalErrorMessageBox("InitError", message + "\n\n" + why, Guard([this] { OnClickInquiryButton(); }),
                                    texts);
}

const MasterData& ZorviGameManager::Masters() const {
    if (!masters) throw std::runtime_error("The game did not start");
    return *masters;
}

// The getters for settings, wallet, slots, tutorial and button layout all come through here, so
// they throw until StartUp has set the pointer.
PlayerData& ZorviGameManager::Data() const {
    if (!data) throw std::runtime_error("The game did not start");
    return *data;
}

bool ZorviGameManager::Save(SavePoint point) {
    return IsStarted() && TellIfRefused(data->Save(point));
}

bool ZorviGameManager::DeleteCurrentPlayerCharacter() {
    return IsStarted() && TellIfRefused(data->DeleteCurrentPlayerCharacter());
}

// Passes the result through, so callers can return it directly. Three refusals in a row while the
// first box is still up show one box and answer false three times; once that box is gone or
// doomed, the next refusal shows a new one.
bool ZorviGameManager::TellIfRefused(bool isSaved) {
    if (isSaved || (refusalBox && !refusalBox->IsDoomed())) return isSaved;
    refusalBox = boxes->ShowMessageBox(GetWorld().Get<TextManager>().Get(KEY::MSG_ERROR_SAVE_FAILED), {});
    // Many save points are followed at once by a change of scene.
    refusalBox->KeepAcrossScenes();
    return false;
}

std::string ZorviGameManager::MakeBackupData() const {
    const bool isAndroid = GetWorld().Get<Device>().GetPlatform() == Platform::Android;
    return GetWorld().Get<TextCipher>().Encode(MakeBackupRecord(isAndroid, PlayerInfo(), PlayerCharacterManager()));
}

bool ZorviGameManager::RestoreFromBackupData(std::string_view gameData, const std::string& userID) {
    try {
        // IsStarted is tested before anything is decoded. Text that cannot be deciphered counts as
        // an ordinary failure and gives false, while other exceptions pass on to the caller.
        return IsStarted() && data->Restore(GetWorld().Get<TextCipher>().Decode(gameData), userID);
    } catch (const CipherError&) {
        return false;
    }
}

void ZorviGameManager::UpdateLastLoginDateTime() {
    // The order matters: ConfigManager() throws before the start is complete, so IsStarted has to
    // be asked first.
    if (!IsStarted() || ConfigManager().UserID.empty()) return;
    Server(GetWorld()).UpdateUserLastLoginDateTime(ConfigManager().UserID, MakeBackupData(), [](bool isSuccess) {
        ZorviUtil::DebugMessage(isSuccess ? "Login time sent" : "Login time not sent");
    });
}

void ZorviGameManager::DeleteUserDataFromServer(std::function<void(bool isSuccess)> callback) {
    // Without a user id the callback is still answered, at once and with false. It must not be
    // empty, since calling an empty std::function throws.
    if (!IsStarted() || ConfigManager().UserID.empty()) return callback(false);
    Server(GetWorld()).DeleteUserData(ConfigManager().UserID, std::move(callback));
}

bool ZorviGameManager::DeleteUserDataFromLocal() {
    return IsStarted() && TellIfRefused(data->Wipe());
}

void ZorviGameManager::ShowMessageBox(std::string msg, Action actClose) {
    boxes->ShowMessageBox(std::move(msg), std::move(actClose));
}

void ZorviGameManager::ShowMessageBoxYesNo(std::string msg, Action actYes, Action actNo) {
    boxes->ShowMessageBoxYesNo(std::move(msg), std::move(actYes), std::move(actNo));
}

void ZorviGameManager::ShowInputTextBox(std::string msg, std::string inputFieldText,
                                        MessageBoxes::OnClickButtonOKEvent actOK, Action actCancel) {
    boxes->ShowInputTextBox(std::move(msg), std::move(inputFieldText), std::move(actOK), std::move(actCancel));
}

// Needs the boxes but not the player data, so Init can call it after a failed StartUp.
void ZorviGameManager::ShowFatalErrorMessageBox(std::string title, std::string msg) {
    boxes->ShowFatalErrorMessageBox(std::move(title), std::move(msg), Guard([this] { OnClickInquiryButton(); }),
                                    GetWorld().Get<TextManager>());
}

void ZorviGameManager::OnClickInquiryButton() {
    World& world = GetWorld();
    // The settings come from the world and not from ConfigManager(), which would throw after a
    // failed start, just when the error box offers this button.
    ZorviUtil::OpenMailer(world.Get<Device>(), world.Get<ReleaseSettings>(), world.Get<TextManager>(),
                          world.Get<zorvi::ConfigManager>().UserID);
}

}  // namespace zorvi
