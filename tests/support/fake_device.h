#pragma once

#include <vector>

#include "engine/platform/device.h"

namespace support {

/// A device that answers whatever its members say. Its clock moves only when `now` is changed.
class FakeDevice : public engine::Device {
public:
    engine::Platform GetPlatform() const override { return platform; }
    std::string Model() const override { return "Test Phone"; }
    std::string OperatingSystem() const override { return "Test OS 1.0"; }
    int GetAndroidApiLevel() const override { return androidApiLevel; }
    engine::SystemLanguage Language() const override { return language; }
    engine::SafeArea GetSafeArea() const override { return safeArea; }
    bool IsInternetReachable() const override { return isReachable; }
    std::chrono::system_clock::time_point UtcNow() const override { return now; }
    std::chrono::seconds UtcOffset() const override { return utcOffset; }
    std::filesystem::path DataFolder() const override { return dataFolder; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

    engine::Platform platform = engine::Platform::Desktop;
    int androidApiLevel = 0;
    engine::SystemLanguage language = engine::SystemLanguage::English;
    engine::SafeArea safeArea;
    bool isReachable = true;
    /// A Wednesday noon, well away from the daily and weekly resets.
    std::chrono::system_clock::time_point now =
        std::chrono::sys_days(std::chrono::year(2025) / 3 / 5) + std::chrono::hours(12);
    std::chrono::seconds utcOffset{0};
    std::filesystem::path dataFolder;
    std::vector<std::string> openedUrls;
};

}  // namespace support
