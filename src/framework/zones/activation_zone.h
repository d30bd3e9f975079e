#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "framework/feedback/feedback_player.h"

namespace framework {

/// A trigger that does something for the characters who enter it.
class ActivationZone : public Component {
public:
    LayerMask targetLayers = LayerMask::All();
    bool activable = true;
    /// Entering is enough; otherwise something has to call TriggerButtonAction().
    bool autoActivation = true;
    /// Nobody else activates it while one who did is inside.
    bool OnlyOneActivationAtOnce = false;
    /// 0 is without limit.
    int maxActivations = 0;

    void Describe(Fields& fields) override;
    void OnContactEnter(GameObject& other) override;
    void OnContactStay(GameObject& other) override;
    void OnContactExit(GameObject& other) override;

    /// Activates the zone for whoever entered last, if CanActivate().
    virtual void TriggerButtonAction();
    bool CanActivate() const;

protected:
    // These hear of characters on the target layers only.
    virtual void OnZoneEnter(GameObject& visitor);
    virtual void OnZoneStay(GameObject& /*visitor*/) {}
    virtual void OnZoneExit(GameObject& /*visitor*/) {}

private:
    bool Admits(const GameObject& other) const;

    Ref<FeedbackPlayer> activationFeedback;
    Ref<GameObject> lastVisitor;
    Ref<GameObject> occupant;
    int activations = 0;
};

}  // namespace framework
