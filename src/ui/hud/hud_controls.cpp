/*
 * Gives the classes that handle HUD buttons one way to reach the hero and one way to refuse.
 * AbleHero builds on LivingHero and reports through Refuse.
 */
#include "ui/hud/hud_controls.h"

namespace zorvi {

void HudControls::Describe(Fields& fields) {
    BIND(fields, zorviLevelManager, buffIconArea, popupManager);
    fields.Bind("rightHanderArea", hands[0]);
    fields.Bind("leftHanderArea", hands[1]);
}

ZorviCharacter* HudControls::LivingHero() const {
    ZorviCharacter* hero = zorviLevelManager->PlayerZorviCharacter();
    return hero && hero->Object().IsActive() && hero->IsAlive() ? hero : nullptr;
}

ZorviCharacter* HudControls::AbleHero() {
    ZorviCharacter* hero = LivingHero();
    // A missing or dead hero gives null silently; stun is refused with a message.
    if (!hero || !hero->StatusManager().BadStatus.contains(BadStatusType::Stun)) return hero;
    Refuse(KEY::MSG_TEMPLATE_CANNOT_USE_DURING_STUN);
    return nullptr;
}

void HudControls::Refuse(KEY reason) {
    popupManager->Popup(Texts().Get(reason), PopupType::MessageCenter);
    PlaySound(SoundType::Error_001);
}

}  // namespace zorvi
