/*
 * Combines the release settings with what the device reports to answer questions about network,
 * screen and version, and to build the store and support links.
 */
#include "foundation/util/platform_queries.h"

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/platform/http_client.h"
#include "foundation/constants/conventions.h"
#include "foundation/prelude.h"
#include "foundation/util/value_text.h"

namespace zorvi::ZorviUtil {
namespace {

constexpr char PRODUCT_NAME[] = "Zorvi";
constexpr char REPLACE_KEY_APP_ID[] = "#APP_ID#";

}  // namespace

bool IsConnectNetwork(const Device& device, const ReleaseSettings& release) {
    // Without an API address there is no server to reach, so the app counts as connected and the
    // device is not asked.
    return release.URL_API.empty() || device.IsInternetReachable();
}

bool IsNeedNotchAndroid(const Device& device) {
    return device.GetAndroidApiLevel() >= CO::ANDROID_API_LEVEL_FORCE_FULL_SCREEN;
}

int GetApplicationVersion(const ReleaseSettings& release) {
    // The digits are joined into one number: "1.2.3" gives 123.
    return StringToInt(Replace(release.APP_VERSION, {{".", ""}}));
}

std::string GetStoreURL(const ReleaseSettings& release) {
    return Replace(release.URL_STORE, {{REPLACE_KEY_APP_ID, release.APP_ID}});
}

// Opens a mail draft that starts with two line breaks, leaving room for the user's message above
// the technical details.
void OpenMailer(Device& device, const ReleaseSettings& release, const TextManager& texts, std::string_view userID) {
    // The mail is also offered when start-up has failed, perhaps on the language file itself.
    const std::string caution = texts.IsInitialized ? texts.Get(KEY::MSG_TEMPLATE_INQUERY_MAIL_CAUTION) : "";
    const std::string body = fmt::format(
        "\n\n{}\n"
        "UserID   : {}\n"
        "Device   : {}\n"
        "OS       : {}\n"
        "Ver      : {}\n"
        "Language : {}\n",
        caution, userID, device.Model(), device.OperatingSystem(), release.APP_VERSION, EnumName(device.Language()));
    // Subject and body are escaped because a raw space, line break or "&" would break the link or
    // end the body early. The address goes in as it stands.
    device.OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", release.SUPPORT_ADDRESS, EscapeUri(PRODUCT_NAME), EscapeUri(body)));
}

}  // namespace zorvi::ZorviUtil
