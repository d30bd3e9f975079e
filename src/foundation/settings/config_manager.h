#pragma once

#include <functional>
#include <string>

#include "engine/platform/device.h"
#include "foundation/constants/player.h"
#include "foundation/store/encrypted_prefs.h"

namespace zorvi {

/// The player's settings and the installation's identity. Changing a member saves nothing.
/// Its owner provides it to the world, where the audio and the review request read it.
class ConfigManager {
public:
    /// Starts registering a new user id and later calls back with it, or with an empty text when that failed.
    using UserIDGenerator = std::function<void(std::function<void(const std::string& userID)>)>;

    /// `generateUserID` must not call back once this object is gone. Without one, every registration fails.
    ConfigManager(EncryptedPrefs& prefs, engine::Device& device, UserIDGenerator generateUserID = {});
    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

    /// Also applies the frame rate.
    void LoadStoredValues();
    /// The same, and starts a registration when no user id is stored.
    void LoadFromPrefs();
    void SaveToPrefs();
    /// Counts a start and saves.
    void IncBootCount();

    /// `nextProcess` runs when the registration has ended, however it went.
    void RegistUserID(std::function<void()> nextProcess = {});
    /// Takes over the id of a cloud backup and saves.
    void RestoreUserID(const std::string& userID);

    bool IsUseHighFrameRate() const { return isUseHighFrameRate; }
    void SetIsUseHighFrameRate(bool isUse);

    /// Stores a change that a service has made: a new user id, a reset boot count. The game root puts one of its
    /// save points here, so that a full disk is told to the player and does not cut the caller short.
    std::function<void()> savePoint = [this] { SaveToPrefs(); };

    std::string UserID;  ///< Empty until the server has registered one.
    bool IsUseMusic = CO::DEFAULT_CONFIG_VALUE_IS_USE_MUSIC;
    bool IsUseSound = CO::DEFAULT_CONFIG_VALUE_IS_USE_SOUND;
    bool IsUseLeftHander = CO::DEFAULT_CONFIG_VALUE_IS_USE_LEFT_HANDER;
    int BootCount = 0;  ///< Starts since the last review request.
    bool IsReviewd = false;
    bool IsPlayedOpening = false;

private:
    void GenerateNewUserIDResult(const std::string& userID);

    EncryptedPrefs& prefs;
    engine::Device& device;
    UserIDGenerator generateUserID;
    bool isUseHighFrameRate = CO::DEFAULT_CONFIG_VALUE_IS_USE_HIGH_FRAME_RATE;
};

}  // namespace zorvi
