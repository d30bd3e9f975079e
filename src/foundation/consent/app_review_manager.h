#pragma once

#include "engine/scene/singleton_behaviour.h"
#include "foundation/prelude.h"

namespace zorvi {

/// Asks the store for a rating, every few starts.
class AppReviewManager : public SingletonBehaviour<AppReviewManager> {
public:
    /// When it is time, asks and starts counting the starts anew. A store that refuses is not heard of.
    void RequestAppReview();
    bool IsReviewTiming() const;

private:
    void GetRewiew();
};

}  // namespace zorvi
