/*
 * The button's interactable flag doubles as the mark of a running wait. Show derives it from the
 * cooldown and the game clock, and OnUpdate has nothing to do while it is set.
 */
#include "ui/hud/cooldown_button.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "model/rounding.h"

namespace zorvi {
namespace {

constexpr float FLASH_SEC = 0.35f;
/// A shorter wait is told by its sweep alone.
constexpr float LEAST_COUNTED_SEC = 2;

}  // namespace

void CooldownButton::Describe(Fields& fields) {
    BIND(fields, imageIcon, imageDelay, imageReady, textDelay);
}

void CooldownButton::OnUpdate() {
    if (GetButton().interactable) return;
    Show();
    // Reached with the flag on only in the update that ends the wait, so the flash plays once. A
    // wait that ends while hidden is settled by OnEnable, without a flash.
    if (GetButton().interactable) Flash();
}

void CooldownButton::DelayButtonProcess(Cooldown newCooldown) {
    cooldown = newCooldown;
    Show();
}

void CooldownButton::Show() {
    const float left = cooldown.SecondsLeft(GetWorld().time.now);
    const bool isWaiting = left > 0;
    GetButton().interactable = !isWaiting;
    // With 2.4 of 8 seconds left the shadow covers 0.3 and the text reads 3.
    imageDelay->fillAmount = isWaiting ? left / cooldown.seconds : 0;
    textDelay->SetText(isWaiting && cooldown.seconds >= LEAST_COUNTED_SEC ? std::to_string(CeilToInt(left)) : "");
}

void CooldownButton::Flash() {
    // The last flash faded this to 0, so it must be made opaque again.
    imageReady->color.a = 1;
    imageReady->FadeTo(0, FLASH_SEC);
}

}  // namespace zorvi
