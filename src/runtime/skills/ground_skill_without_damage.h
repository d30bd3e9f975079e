#pragma once

#include "framework/pools/poolable.h"
#include "model/skills/skill_caster.h"
#include "runtime/combat/zorvi_debuff_zone.h"

namespace zorvi {

/// A debuff zone that lies on the ground for a time. As a trap it catches one enemy, pulls it to its middle, and
/// ends when the hold is over or its catch is dead or gone.
class GroundSkillWithoutDamage : public Poolable {
public:
    GroundSkillSetting setting;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Initialization();
    Task CountdownActiveTime();
    void TrapEnterTarget(GameObject& target);
    void TrapTargetMoveToCenter();

    Ref<zorvi::ZorviDebuffZone> ZorviDebuffZone;
    Ref<FeedbackPlayer> endFeedback;
    /// The catch, while it is still being pulled.
    Ref<CharacterMotor> trapTarget;
    float movingSpeed = 0;
    float remainingSec = 0;
};

}  // namespace zorvi
