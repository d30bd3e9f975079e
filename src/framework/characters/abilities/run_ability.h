#pragma once

#include "framework/characters/abilities/movement_ability.h"

namespace framework {

/// Between RunStart() and RunStop(), walking becomes running. A run is never slower than the walk.
class RunAbility : public CharacterAbility {
public:
    float runSpeed = 9;

    void Describe(Fields& fields) override;
    void ProcessAbility() override;

    void RunStart();
    void RunStop();

protected:
    void Initialization() override;

private:
    Ref<MovementAbility> movement;
    bool wantsToRun = false;
};

}  // namespace framework
