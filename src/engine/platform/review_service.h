#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// The store's in-app review. An implementation calls back on the main thread, at once or later.
/// This base is the desktop's: no review is available.
class ReviewService {
public:
    /// The store's permission to launch one review.
    using ReviewInfo = std::string;

    virtual ~ReviewService() = default;

    virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onAnswer) { onAnswer(std::nullopt); }
    /// Whether the player then sees anything is up to the store.
    virtual void LaunchReviewFlow(const ReviewInfo&) {}
};

}  // namespace engine
