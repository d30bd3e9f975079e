#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

enum class Platform { Desktop, Android, Ios };

/// The languages the engine tells apart. `Chinese` is Chinese with no script given.
enum class SystemLanguage { English, Japanese, Korean, Chinese, ChineseSimplified, ChineseTraditional, Other };

/// The part of the screen that no notch or system bar covers, in fractions of the screen, y up.
struct SafeArea {
    glm::vec2 min{0.0f, 0.0f};
    glm::vec2 max{1.0f, 1.0f};
};

/// The machine the game runs on. Components reach it with `world.Get<Device>()`.
class Device {
public:
    virtual ~Device() = default;

    virtual Platform GetPlatform() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// 0 on anything but Android.
    virtual int GetAndroidApiLevel() const = 0;
    virtual SystemLanguage Language() const = 0;
    virtual SafeArea GetSafeArea() const = 0;
    virtual bool IsInternetReachable() const = 0;

    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    /// Local time minus UTC.
    virtual std::chrono::seconds UtcOffset() const = 0;

    /// A folder, which exists, for this user's saves.
    virtual std::filesystem::path DataFolder() const = 0;
    /// Hands a web or mailto address to the app that handles it.
    virtual void OpenUrl(const std::string& url) = 0;

    /// Asks the frame loop to end after this frame.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    /// Frames a second that the frame loop paces itself to.
    int targetFrameRate = 60;

private:
    bool quitRequested = false;
};

/// The language of a locale name such as "ja_JP.UTF-8" or "zh-Hant".
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace engine
