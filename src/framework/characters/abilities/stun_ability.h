#pragma once

#include "framework/characters/abilities/status_ability.h"

namespace framework {

/// Stops the character from moving and attacking.
class StunAbility : public StatusAbility {
public:
    virtual void Stun();
    virtual void StunFor(float duration);
    virtual void ExitStun();

protected:
    void Initialization() override;
    void EndStatus() override { ExitStun(); }

private:
    Task StunTimer(float duration);

    AnimatorParameter stunnedParameter;
};

}  // namespace framework
