/*
 * Applies a stun to the character, its motor and its animator together, and lifts it by a timer or
 * by ExitStun().
 */
#include "framework/characters/abilities/stun_ability.h"

namespace framework {

void StunAbility::Initialization() {
    stunnedParameter = character->Parameter("Stunned");
}

void StunAbility::Stun() {
    ShowStart();
    character->SetStunned(true);
    // The motor would finish a rush under way, as it doesn't ask whether the character can act.
    motor->EndRush();
    stunnedParameter.Set(true);
}

void StunAbility::StunFor(float duration) {
    RestartTimer(StunTimer(duration));
}

void StunAbility::ExitStun() {
    StopTimer();
    character->SetStunned(false);
    stunnedParameter.Set(false);
    ShowEnd();
}

Task StunAbility::StunTimer(float duration) {
    Stun();
    co_await Seconds(duration);
    ExitStun();
}

}  // namespace framework
