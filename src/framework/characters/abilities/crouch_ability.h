#pragma once

#include "framework/characters/abilities/movement_ability.h"

namespace framework {

/// Between CrouchStart() and CrouchStop(), the character crouches when it stands and crawls when it moves.
class CrouchAbility : public CharacterAbility {
public:
    float crawlSpeed = 2.5f;

    void Describe(Fields& fields) override;
    void ProcessAbility() override;

    void CrouchStart();
    void CrouchStop();

protected:
    void Initialization() override;

private:
    Ref<MovementAbility> movement;
    bool isDown = false;
};

}  // namespace framework
