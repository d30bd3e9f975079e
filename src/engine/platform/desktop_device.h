#pragma once

#include "engine/platform/device.h"

namespace engine {

/// A Linux desktop. Its language follows LANG, and ZORVI_DATA_DIR moves its data folder.
class DesktopDevice : public Device {
public:
    /// `appName` names the data folder.
    explicit DesktopDevice(std::string appName) : appName(std::move(appName)) {}

    Platform GetPlatform() const override { return Platform::Desktop; }
    std::string Model() const override;
    std::string OperatingSystem() const override;
    int GetAndroidApiLevel() const override { return 0; }
    SystemLanguage Language() const override;
    SafeArea GetSafeArea() const override { return {}; }
    /// A desktop does not say; a request finds out for itself.
    bool IsInternetReachable() const override { return true; }

    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds UtcOffset() const override;

    std::filesystem::path DataFolder() const override;
    void OpenUrl(const std::string& url) override;

private:
    std::string appName;
};

}  // namespace engine
