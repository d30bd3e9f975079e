/*
 * Turns a control's state into the brightness and squeeze that its contents inherit, and a click
 * into a sound followed by Activate.
 */
#include "engine/widgets/controls/control.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/widgets/widgets.h"

namespace engine {

void Control::Describe(Fields& fields) {
    FIELDS(fields, interactable, pressedScale, pressedBrightness, disabledBrightness, sound);
}

void Control::PassDown(Inheritance& inheritance) const {
    if (!interactable) inheritance.brightness *= disabledBrightness;
    // IsPressed is false while not interactable, so the disabled and pressed brightness never
    // multiply together.
    if (!IsPressed()) return;
    inheritance.brightness *= pressedBrightness;
    inheritance.squeeze = pressedScale;
}

void Control::OnClick(const PointerEvent&) {
    if (!interactable) return;
    if (!sound.empty()) GetWorld().Get<Widgets>().playSound(sound);
    Activate();
}

}  // namespace engine
