#pragma once

#include "framework/characters/abilities/character_ability.h"

namespace framework {

/// A hop from the ground, which JumpStop() cuts short.
class JumpAbility : public CharacterAbility {
public:
    float takeOffSpeed = 9;

    void Describe(Fields& fields) override;
    void ProcessAbility() override;

    virtual void JumpStart();
    virtual void JumpStop();

protected:
    /// Nothing but being in the air already stands in the way of a jump.
    bool JumpConditionsHold() const { return character->CanAct() && !motor->IsRushing(); }
};

}  // namespace framework
