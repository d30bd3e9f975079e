/*
 * Loads a release's settings from JSON and refuses to return them unless each value has its
 * required form. The SETTINGS table drives both halves of the work: ReadValues checks the keys of
 * a file against it, and Load walks it to test and copy the merged values. The file and its
 * overlay are read apart and merged before the forms are tested, so an overlay can hold just a few
 * keys.
 */
#include "engine/platform/release_settings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

struct Form {
    const char* description;
    bool (*accepts)(std::string_view value);
};

constexpr std::string_view HTTPS = "https://";

bool IsHttps(std::string_view value) {
    return value.starts_with(HTTPS) && value.size() > HTTPS.size();
}

/// "https://", a host (with a port, if need be), then `path` and nothing more.
bool IsPageOfHost(std::string_view value, std::string_view path) {
    // Without the length test the scheme and the path could share a slash or leave no host. For
    // "/privacy-policy/", 16 characters, a value needs at least 8 + 16 + 1 = 25.
    if (!value.starts_with(HTTPS) || !value.ends_with(path) || value.size() <= HTTPS.size() + path.size()) return false;
    const std::string_view host = value.substr(HTTPS.size(), value.size() - HTTPS.size() - path.size());
    // A slash, ? or # would end the host early, and an @ would turn the text before it into user
    // information.
    return host.find_first_of("/?#@ ") == host.npos;
}

/// Nine digits at most, since versions are compared as integers with the dots left out.
bool IsVersion(std::string_view value) {
    const auto dots = static_cast<size_t>(std::ranges::count(value, '.'));
    // "1.2.3" has 5 characters and 2 dots, so 3 digits; a text of dots alone has none and is
    // refused.
    return value.find_first_not_of("0123456789.") == value.npos && value.size() > dots && value.size() - dots <= 9;
}

template <size_t LENGTH>
bool HasLength(std::string_view value) {
    // Counts bytes, so a UTF-8 character outside ASCII takes up more than one of them.
    return value.size() == LENGTH;
}

constexpr Form NAME{"a text that is not empty", [](std::string_view value) { return !value.empty(); }};
constexpr Form VERSION{"a version such as 1.2.3", IsVersion};
constexpr Form ADDRESS{"an https address", IsHttps};
constexpr Form API_OR_NONE{"an https address whose path is /api/ardalun/api.php, or empty", [](std::string_view value) {
                               return value.empty() || IsPageOfHost(value, "/api/ardalun/api.php");
                           }};
constexpr Form PRIVACY_PAGE{"an https address whose path is /privacy-policy/",
                            [](std::string_view value) { return IsPageOfHost(value, "/privacy-policy/"); }};
constexpr Form FILE_OR_NONE{"the path of a file, or empty", [](std::string_view value) {
                                // A relative path is resolved against the working directory, not
                                // the folder of the settings file.
                                return value.empty() || std::filesystem::is_regular_file(value);
                            }};
constexpr Form MAIL{"a mail address", [](std::string_view value) { return value.find('@') != value.npos; }};

// A new member needs a row here, or its key is refused as unknown.
constexpr struct Setting {
    const char* key;
    std::string ReleaseSettings::*member;
    Form form;
} SETTINGS[] = {
    {"APP_ID", &ReleaseSettings::APP_ID, NAME},
    {"APP_VERSION", &ReleaseSettings::APP_VERSION, VERSION},
    {"URL_API", &ReleaseSettings::URL_API, API_OR_NONE},
    {"CA_FILE", &ReleaseSettings::CA_FILE, FILE_OR_NONE},
    {"SIGNATURE", &ReleaseSettings::SIGNATURE, {"a text of 4 characters", HasLength<4>}},
    {"DELETE_MARKER", &ReleaseSettings::DELETE_MARKER, {"a text of 14 characters", HasLength<14>}},
    {"AES128_KEY", &ReleaseSettings::AES128_KEY, {"a text of 16 characters", HasLength<16>}},
    {"AES128_IV", &ReleaseSettings::AES128_IV, {"a text of 16 characters", HasLength<16>}},
    {"PREFS_PASSWORD", &ReleaseSettings::PREFS_PASSWORD, {"a text of 20 characters", HasLength<20>}},
    {"PREFS_SALT", &ReleaseSettings::PREFS_SALT, {"a text of 20 characters", HasLength<20>}},
    {"URL_STORE", &ReleaseSettings::URL_STORE, ADDRESS},
    {"URL_PRIVACY_POLICY", &ReleaseSettings::URL_PRIVACY_POLICY, PRIVACY_PAGE},
    {"SUPPORT_ADDRESS", &ReleaseSettings::SUPPORT_ADDRESS, MAIL},
};

nlohmann::json ReadValues(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // On Linux a directory can be opened as a stream and fails only when read.
    if (!stream || std::filesystem::is_directory(file))
        throw std::runtime_error(fmt::format("{}: the settings cannot be read", file.string()));
    // The parser's own messages quote the text, which holds keys.
    nlohmann::json values = nlohmann::json::parse(stream, nullptr, /*allow_exceptions=*/false);
    // A syntax error gives a discarded value, which is no object either and ends here.
    if (!values.is_object())
        throw std::runtime_error(fmt::format("{}: the settings are not a JSON object", file.string()));
    for (const auto& entry : values.items())
        if (std::ranges::none_of(SETTINGS, [&](const Setting& setting) { return entry.key() == setting.key; }))
            throw std::runtime_error(fmt::format("{}: there is no setting {}", file.string(), entry.key()));
    return values;
}

}  // namespace

ReleaseSettings ReleaseSettings::Load(const std::filesystem::path& file, const std::filesystem::path& overlay) {
    nlohmann::json values = ReadValues(file);
    if (!overlay.empty()) values.update(ReadValues(overlay));

    ReleaseSettings settings;
    for (const auto& [key, member, form] : SETTINGS) {
        // A missing key is inserted as null, which then fails the string test.
        const nlohmann::json& value = values[key];
        if (!value.is_string() || !form.accepts(value.get<std::string>()))
            throw std::runtime_error(fmt::format("The setting {} must be {}", key, form.description));
        settings.*member = value.get<std::string>();
    }
    return settings;
}

std::filesystem::path ReleaseSettings::OverlayFromEnvironment() {
    const char* file = std::getenv("ZORVI_SETTINGS");
    return file ? file : "";
}

}  // namespace engine
