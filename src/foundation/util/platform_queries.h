#pragma once

#include <string>
#include <string_view>

#include "engine/platform/device.h"
#include "engine/platform/release_settings.h"
#include "foundation/text/text_manager.h"

namespace zorvi::ZorviUtil {

/// A release without a server needs no network, and counts as connected.
bool IsConnectNetwork(const engine::Device& device, const engine::ReleaseSettings& release);
/// Whether the app draws under the system bars, so that screens must keep to the safe area.
bool IsNeedNotchAndroid(const engine::Device& device);
/// The version as the server counts it: "1.2.3" is 123.
int GetApplicationVersion(const engine::ReleaseSettings& release);
std::string GetStoreURL(const engine::ReleaseSettings& release);
/// Opens a mail to support that already says who is asking, and on what device.
void OpenMailer(engine::Device& device, const engine::ReleaseSettings& release, const TextManager& texts,
                std::string_view userID);

}  // namespace zorvi::ZorviUtil
