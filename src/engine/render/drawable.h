#pragma once

#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// A component that adds something to the picture while it runs. None of this is called on frames that are not drawn.
class Drawable : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Once in a drawn frame, with poses applied, whether or not a camera sees it.
    virtual void Prepare() {}
    /// Once for each view that may see it.
    virtual void Collect(DrawList& list) = 0;
};

/// A component that moves objects only for as long as a frame is being drawn, so that the game never sees it.
class Poser : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Posers of a lower order go first, and are taken back last.
    virtual int PoseOrder() const { return 0; }
    virtual void ApplyPose() = 0;
    virtual void RestorePose() = 0;
};

}  // namespace engine
