#pragma once

#include "framework/ai/ai_node.h"
#include "framework/feedback/feedback_player.h"

namespace framework {

/// Yes when a living player comes into sight within `radius`, or when the character is hurt. That player becomes the
/// target.
class AIDecisionDetectTarget : public AIDecision {
public:
    float radius = 9;

    void Describe(Fields& fields) override;
    void OnEnterState() override;
    bool Decide() override;

protected:
    void Initialization() override;

private:
    Character* LivingPlayer() const;

    Ref<FeedbackPlayer> feedback;
    float untilLook = 0;
    bool wasHurt = false;
};

/// Yes when the target is gone, dead, beyond `distance`, or has been out of sight for `seconds`. It is then forgotten.
class AIDecisionTargetLost : public AIDecision {
public:
    float distance = 22;
    float seconds = 6;

    void Describe(Fields& fields) override;
    bool Decide() override;
};

/// Yes when the target may be attacked and is no further than `distance`.
class AIDecisionDistanceToTarget : public AIDecision {
public:
    float distance = 2;

    void Describe(Fields& fields) override;
    bool Decide() override { return memory->MayAttack() && memory->DistanceToTarget() <= distance; }
};

/// Yes once the state has lasted `seconds` and up to `spread` more, drawn each time it is entered.
class AIDecisionTimeInState : public AIDecision {
public:
    float seconds = 1;
    float spread = 0;

    void Describe(Fields& fields) override;
    void OnEnterState() override;
    bool Decide() override { return memory->secondsInState >= limit; }

private:
    float limit = 0;
};

}  // namespace framework
