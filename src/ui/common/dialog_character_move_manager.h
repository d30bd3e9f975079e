#pragma once

#include "engine/widgets/controls/pointer_receiver.h"
#include "foundation/prelude.h"

namespace zorvi {

/// Turns a figure under a drag that began on this widget.
class DialogCharacterMoveManager : public PointerReceiver {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrag(Vec2) override { return true; }
    void OnDrag(const PointerEvent& event) override;

    void SetCharacterTransform(GameObject& figure) { transformCharacter = &figure; }

private:
    /// Degrees for each canvas unit dragged.
    float fixMoveValue = 0.5f;
    Ref<GameObject> transformCharacter;
    Quat characterClickStartRotation = NO_ROTATION;
};

}  // namespace zorvi
