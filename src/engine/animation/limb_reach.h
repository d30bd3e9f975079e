#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/game_object.h"

namespace engine {

/// After the clips, bends the two bones above `hand` so that it lies on `target`, or as near as they reach.
class LimbReach : public Poser {
public:
    Ref<GameObject> hand;
    /// Null leaves the limb to `restTarget`.
    Ref<GameObject> target;
    /// A bone that the clips move, for a limb that is animated by its end. Null leaves the limb as they turn it.
    Ref<GameObject> restTarget;

    void Describe(Fields& fields) override;
    int PoseOrder() const override { return 1; }
    void ApplyPose() override;
    void RestorePose() override;

private:
    bool isBent = false;
    Quat upperRotation = NO_ROTATION;
    Quat lowerRotation = NO_ROTATION;
};

}  // namespace engine
