#pragma once

#include "engine/scene/singleton_behaviour.h"
#include "foundation/prelude.h"

namespace zorvi {

/// The place where advertisements would come in. The game shows none, and never starts an ads service.
/// Its object is inactive, and so its Instance null, until the consent flow has ended.
class AdsManager : public SingletonBehaviour<AdsManager> {
public:
    /// Whether an advertisement was shown, which the caller would then wait for.
    bool InterstitialAdShow() { return false; }
    void ResetInterstitialAdShowCount() {}
};

}  // namespace zorvi
