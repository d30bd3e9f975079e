/*
 * Show remembers the slot, and Dress puts it on a body as soon as the component runs: at once, or
 * from OnEnable if the dialog is still hidden. The first dressing creates the body, and later ones
 * reuse it until Clear.
 */
#include "ui/common/character_figure.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas_group.h"
#include "ui/common/dialog_character_move_manager.h"

namespace zorvi {

void CharacterFigure::Describe(Fields& fields) {
    BIND(fields, characterObjectPlace, turntable);
    fields.Resolve<DialogCharacterMoveManager>(".").SetCharacterTransform(*turntable);
}

void CharacterFigure::Show(PlayerCharacter& slot) {
    // Shares ownership, so the slot outlives its dialog's use of it. The slot must already be held
    // by a shared_ptr, or this throws.
    shown = slot.shared_from_this();
    // Undoes any drag, which turns the turntable and not the body.
    turntable->transform.SetLocalRotation(NO_ROTATION);
    SetVisible(true);
    if (IsRunning()) Dress();
}

void CharacterFigure::SetVisible(bool isVisible) {
    // The body stays active, so that it keeps up with what is equipped meanwhile.
    characterObjectPlace->Require<CanvasGroup>().alpha = isVisible ? 1 : 0;
}

void CharacterFigure::Clear() {
    turntable->DestroyChildren();
    // The body was a child of the turntable and is gone. A null here makes RefreshStyle do nothing
    // and the next Dress create a new one.
    zorviCharacter = nullptr;
    shown.reset();
}

void CharacterFigure::RefreshStyle() {
    if (!zorviCharacter) return;
    zorviCharacter->UpdateCharacterStyle();
    zorviCharacter->ChangeVisibleEquip();
}

void CharacterFigure::Dress() {
    if (!shown) return;
    if (!zorviCharacter) {
        GameObject& body = GetWorld().Instantiate(shown->GetCharacterTemplatePath(), turntable);
        body.SetTag("");  // In a dungeon, nothing may take it for the hero.
        zorviCharacter = &body.Require<ZorviCharacter>();
    }
    zorviCharacter->InitPlayerCharacterOnCharacterDialog(*shown);
    zorviCharacter->ChangeVisibleEquip();
}

}  // namespace zorvi
