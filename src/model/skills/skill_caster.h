#pragma once

#include "model/status/bad_status_effect_info.h"
#include "model/status/status_manager.h"

namespace zorvi {

/// What a damage skill deals to whatever it touches.
struct SkillAttack {
    int damage = 0;
    ElementType element = ElementType::None;
    bool isPhysicalDamage = true;
    std::shared_ptr<StatusManager> attacker;
    std::optional<BadStatusEffectInfo> badStatus;

    /// A hit deals between this and `damage`.
    int MinDamage() const;
};

/// A debuff zone or trap to lay on the ground.
struct GroundSkillSetting {
    float PlacementSec = 0.0f;  ///< How long it lies there.
    float ExecutionSec = 0.0f;  ///< How long a trap holds what it caught.
    bool IsTrapType = false;
};

/// The body that casts a skill. `feedback` names a feedback player of that body, such as "SkillFireBallFeedback";
/// an executor first fills one of its children and then plays it.
class SkillCaster {
public:
    /// Fills the child "DamageArea".
    virtual void SetDamageToDamageOnTouch(const std::string& feedback, const SkillAttack& attack) = 0;
    /// Fills the child "SpawnSkillProjectile".
    virtual void SetSkillProjectile(const std::string& feedback, const SkillAttack& attack) = 0;
    /// Fills the child "SpawnGroundSkillWithoutDamage".
    virtual void SetGroundSkill(const std::string& feedback, const GroundSkillSetting& setting) = 0;
    virtual void PlaySkillFeedback(const std::string& feedback) = 0;
    /// Plays "RecoveryHPTextFeedback" with the amount as its floating text.
    virtual void ShowRecoveryHP(int amount) = 0;

protected:
    ~SkillCaster() = default;
};

}  // namespace zorvi
