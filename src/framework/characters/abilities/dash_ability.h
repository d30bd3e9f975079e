#pragma once

#include "framework/characters/abilities/movement_ability.h"
#include "framework/feedback/feedback_player.h"

namespace framework {

/// A burst along the way the character is steered, or else the way it faces, through whoever stands there.
class DashAbility : public CharacterAbility {
public:
    float distance = 4.5f;
    float duration = 0.22f;
    /// From the start of one dash to the start of the next.
    float cooldownDuration = 1;

    void Describe(Fields& fields) override;
    void ProcessAbility() override;

    bool CanDash() const;
    /// Does nothing unless CanDash().
    virtual void DashStart();

protected:
    void Initialization() override;

private:
    Ref<MovementAbility> movement;
    Ref<FeedbackPlayer> feedback;
    double readyAt = 0;
};

}  // namespace framework
