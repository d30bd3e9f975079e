#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The values that belong to a release and not to the rules of the game.
struct ReleaseSettings {
    std::string APP_ID;
    std::string APP_VERSION;  ///< Numbers joined by dots.
    std::string URL_API;      ///< The server's "/api/ardalun/api.php" over https, or empty for a release without one.
    std::string CA_FILE;      ///< When set, replaces the system's trust roots.
    std::string SIGNATURE;
    std::string DELETE_MARKER;
    std::string AES128_KEY;
    std::string AES128_IV;
    std::string PREFS_PASSWORD;
    std::string PREFS_SALT;
    std::string URL_STORE;           ///< "#APP_ID#" in it stands for APP_ID.
    std::string URL_PRIVACY_POLICY;  ///< The maker's "/privacy-policy/" page, over https.
    std::string SUPPORT_ADDRESS;

    /// Reads the JSON object in `file` and lays the one in `overlay`, if given, over it key by key.
    /// Throws, naming the key but never its value, when one is missing, unknown or ill-formed.
    static ReleaseSettings Load(const std::filesystem::path& file, const std::filesystem::path& overlay = {});

    /// The file that ZORVI_SETTINGS names, or an empty path.
    static std::filesystem::path OverlayFromEnvironment();
};

}  // namespace engine
