/*
 * Answers the engine's questions about a Linux desktop from SDL, the C library and the
 * environment. Nothing is cached: each method here asks the system again, and the class adds only
 * `appName` as state.
 */
#include "engine/platform/desktop_device.h"

#include <cstdlib>
#include <ctime>
#include <memory>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// SDL's allocations go back through SDL_free, not delete. The locale list is one block, strings
// included, so one call frees it.
template <class Value>
using SdlOwned = std::unique_ptr<Value, decltype([](Value* value) { SDL_free(value); })>;

utsname SystemName() {
    utsname name{};
    uname(&name);
    return name;
}

}  // namespace

std::string DesktopDevice::Model() const {
    return fmt::format("PC ({})", SystemName().machine);
}

std::string DesktopDevice::OperatingSystem() const {
    const utsname name = SystemName();
    return fmt::format("{} {}", name.sysname, name.release);
}

SystemLanguage DesktopDevice::Language() const {
    const SdlOwned<SDL_Locale> preferred(SDL_GetPreferredLocales());
    if (!preferred || !preferred->language) return SystemLanguage::English;
    // A language without a country gives "ja_", whose tail LanguageOfLocale cuts off.
    return LanguageOfLocale(fmt::format("{}_{}", preferred->language, preferred->country ? preferred->country : ""));
}

std::chrono::seconds DesktopDevice::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Includes daylight saving; a place five and a half hours ahead of UTC gives 19800.
    return std::chrono::seconds(local.tm_gmtoff);
}

std::filesystem::path DesktopDevice::DataFolder() const {
    // An empty variable counts as unset.
    if (const char* chosen = std::getenv("ZORVI_DATA_DIR"); chosen && *chosen) {
        std::filesystem::create_directories(chosen);
        return chosen;
    }
    // SDL creates this folder itself, and null leaves out the organisation level.
    const SdlOwned<char> folder(SDL_GetPrefPath(nullptr, appName.c_str()));
    if (!folder) throw std::runtime_error(fmt::format("There is no folder to save in: {}", SDL_GetError()));
    return folder.get();
}

void DesktopDevice::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogError(fmt::format("A link could not be opened: {}", SDL_GetError()));
}

}  // namespace engine
