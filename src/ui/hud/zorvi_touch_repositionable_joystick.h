#pragma once

#include "foundation/prelude.h"
#include "framework/input/touch_joystick.h"

namespace zorvi {

/// The floating joystick. It needs no watch for lost touches: every press gets its release, if only a cancelled one.
class ZorviTouchRepositionableJoystick : public TouchJoystick {
public:
    /// It is seen only while a finger is on it.
    bool NotDisplayedWhileWaiting = true;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void ResetJoystick() override;
    void SetVisibleController(bool isVisible);

private:
    void Initialize() override { ResetJoystick(); }
};

}  // namespace zorvi
