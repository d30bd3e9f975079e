/*
 * Each drag event computes the whole turn from the press position and the rotation saved at the
 * press, so rounding does not build up over a long drag.
 */
#include "ui/common/dialog_character_move_manager.h"

#include "engine/scene/fields.h"

namespace zorvi {

void DialogCharacterMoveManager::Describe(Fields& fields) {
    FIELDS(fields, fixMoveValue);
}

void DialogCharacterMoveManager::OnPointerDown(const PointerEvent&) {
    if (transformCharacter) characterClickStartRotation = transformCharacter->transform.LocalRotation();
}

void DialogCharacterMoveManager::OnDrag(const PointerEvent& event) {
    if (!transformCharacter) return;
    const float dragged = GetRect().ScreenToLocal(event.position).x - GetRect().ScreenToLocal(event.pressPosition).x;
    // A drag of 100 units to the right at 0.5 gives -50 degrees about the vertical axis.
    const Quat turn = glm::angleAxis(glm::radians(-dragged * fixMoveValue), Vec3(0, 1, 0));
    transformCharacter->transform.SetLocalRotation(turn * characterClickStartRotation);
}

}  // namespace zorvi
