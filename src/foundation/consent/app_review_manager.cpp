/*
 * Starts the store's review flow once enough boots have been counted, then begins a new count.
 */
#include "foundation/consent/app_review_manager.h"

#include "engine/platform/review_service.h"
#include "foundation/settings/config_manager.h"
#include "foundation/util/debug_message.h"

namespace zorvi {

void AppReviewManager::RequestAppReview() {
    if (!IsReviewTiming()) return;
    ZorviUtil::DebugMessage("## Review Request Start ##");
    GetRewiew();
    auto& config = GetWorld().Get<ConfigManager>();
    // The reset does not depend on what the callback receives, so a refused request also waits
    // REVIEW_SHOW_INTERVAL boots before the next one.
    config.BootCount = 0;
    config.savePoint();
}

bool AppReviewManager::IsReviewTiming() const {
    return GetWorld().Get<ConfigManager>().BootCount >= CO::REVIEW_SHOW_INTERVAL;
}

void AppReviewManager::GetRewiew() {
    auto& store = GetWorld().Get<ReviewService>();
    store.RequestReviewFlow(Guard([&store](const std::optional<ReviewService::ReviewInfo>& info) {
        if (info) store.LaunchReviewFlow(*info);
    }));
}

}  // namespace zorvi
