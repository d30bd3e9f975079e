/*
 * Moves the player's settings between public members and the enciphered store, applies the frame
 * rate to the device, and obtains a user id. Loading fills the members, and saving writes all
 * eight values in one transaction. A registration runs through the `generateUserID` callback,
 * whose answer passes through GenerateNewUserIDResult before the caller's follow-up step runs.
 */
#include "foundation/settings/config_manager.h"

#include <fmt/format.h>

#include "foundation/constants/conventions.h"
#include "foundation/util/debug_message.h"

namespace zorvi {
namespace {

// Stored values are found by these exact texts. Changing one makes the value saved under it
// unreachable, and the next load gives the default.
constexpr char PREFS_KEY_USER_ID[] = "P_K_UID";
constexpr char PREFS_KEY_IS_USE_MUSIC[] = "P_K_IS_USE_MUSIC";
constexpr char PREFS_KEY_IS_USE_SOUND[] = "P_K_IS_USE_SOUND";
constexpr char PREFS_KEY_IS_USE_LEFT_HANDER[] = "P_K_IS_USE_LHAND";
constexpr char PREFS_KEY_IS_USE_HIGH_FRAME_RATE[] = "P_K_IS_HI_FPS";
constexpr char PREFS_KEY_BOOT_COUNT[] = "P_K_BOOT_CNT";
constexpr char PREFS_KEY_IS_REVIEWD[] = "P_K_IS_REVIEWD";
constexpr char PREFS_KEY_IS_PLAYED_OPENING[] = "P_K_IS_PLAYED_OP";

}  // namespace

ConfigManager::ConfigManager(EncryptedPrefs& prefs, engine::Device& device, UserIDGenerator generateUserID)
    : prefs(prefs), device(device), generateUserID(std::move(generateUserID)) {}

void ConfigManager::LoadFromPrefs() {
    LoadStoredValues();
    // The answer may come after this returns, so `UserID` can still be empty then.
    if (UserID.empty()) RegistUserID();
}

void ConfigManager::LoadStoredValues() {
    UserID = prefs.LoadString(PREFS_KEY_USER_ID, "");
    IsUseMusic = prefs.LoadBool(PREFS_KEY_IS_USE_MUSIC, CO::DEFAULT_CONFIG_VALUE_IS_USE_MUSIC);
    IsUseSound = prefs.LoadBool(PREFS_KEY_IS_USE_SOUND, CO::DEFAULT_CONFIG_VALUE_IS_USE_SOUND);
    IsUseLeftHander = prefs.LoadBool(PREFS_KEY_IS_USE_LEFT_HANDER, CO::DEFAULT_CONFIG_VALUE_IS_USE_LEFT_HANDER);
    // Goes through the setter so that the device gets the rate as well as the member.
    SetIsUseHighFrameRate(
        prefs.LoadBool(PREFS_KEY_IS_USE_HIGH_FRAME_RATE, CO::DEFAULT_CONFIG_VALUE_IS_USE_HIGH_FRAME_RATE));
    BootCount = prefs.LoadInt(PREFS_KEY_BOOT_COUNT, 0);
    IsReviewd = prefs.LoadBool(PREFS_KEY_IS_REVIEWD, false);
    IsPlayedOpening = prefs.LoadBool(PREFS_KEY_IS_PLAYED_OPENING, false);
}

void ConfigManager::SaveToPrefs() {
    // Corrects the member itself, so memory and store agree afterwards.
    if (BootCount < 0 || BootCount > CO::MAX_BOOT_COUNT) BootCount = 0;
    // If one of the saves throws, the scope ends without Commit() and the earlier set of values
    // stays whole.
    SaveScope scope(prefs);
    prefs.SaveString(PREFS_KEY_USER_ID, UserID);
    prefs.SaveBool(PREFS_KEY_IS_USE_MUSIC, IsUseMusic);
    prefs.SaveBool(PREFS_KEY_IS_USE_SOUND, IsUseSound);
    prefs.SaveBool(PREFS_KEY_IS_USE_LEFT_HANDER, IsUseLeftHander);
    prefs.SaveBool(PREFS_KEY_IS_USE_HIGH_FRAME_RATE, isUseHighFrameRate);
    prefs.SaveInt(PREFS_KEY_BOOT_COUNT, BootCount);
    prefs.SaveBool(PREFS_KEY_IS_REVIEWD, IsReviewd);
    prefs.SaveBool(PREFS_KEY_IS_PLAYED_OPENING, IsPlayedOpening);
    scope.Commit();
}

void ConfigManager::IncBootCount() {
    // Capping before adding means that a count at or above the maximum becomes maximum + 1, which
    // SaveToPrefs then sets to 0. With a maximum of 100, 99 becomes 100, and 100 starts again at
    // 0.
    BootCount = std::min(BootCount, CO::MAX_BOOT_COUNT) + 1;
    SaveToPrefs();
}

void ConfigManager::RegistUserID(std::function<void()> nextProcess) {
    const auto finish = [this, nextProcess = std::move(nextProcess)](const std::string& userID) {
        // Comes first so that `nextProcess` already sees the new `UserID`.
        GenerateNewUserIDResult(userID);
        if (nextProcess) nextProcess();
    };
    // Without a generator, `finish` runs at once, so `nextProcess` is called before this function
    // returns.
    generateUserID ? generateUserID(finish) : finish("");
}

void ConfigManager::GenerateNewUserIDResult(const std::string& userID) {
    // A restore or another registration may have brought an id while this one was under way.
    if (!UserID.empty() || userID.empty()) return;
    UserID = userID;
    savePoint();
}

// Unlike the result of a registration, this replaces an id that is already present. It saves
// directly and not through `savePoint`, so a failed save throws to the caller.
void ConfigManager::RestoreUserID(const std::string& userID) {
    UserID = userID;
    SaveToPrefs();
}

void ConfigManager::SetIsUseHighFrameRate(bool isUse) {
    isUseHighFrameRate = isUse;
    device.targetFrameRate = isUse ? CO::TARGET_FRAME_RATE_HIGH : CO::TARGET_FRAME_RATE_NORMAL;
    ZorviUtil::DebugMessage(fmt::format("Target frame rate: {}", device.targetFrameRate));
}

}  // namespace zorvi
