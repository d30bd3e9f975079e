/*
 * Runs the skills that work through the caster's feedback: attacks and ground zones. Both
 * executors charge SP through the base class, fill the feedback with values computed for the
 * cast's level, then play it. The feedback name comes from ClassName, so that must be set before a
 * cast.
 */
#include "model/skills/attack_skills.h"

#include "model/rounding.h"

namespace zorvi {

SkillAttack SkillAttackBase::AttackOf(const SkillCast& cast) const {
    StatusManager& status = *cast.links.status;
    const bool isPhysical = rule.kind == AttackSkillRule::Kind::Physical;
    const int source = isPhysical ? status.GetPhysicalAttackDamage() : status.GetMagicalAttackDamage();
    // With a source of 15, a rate of 0.5 and level 3 this is 22.5: a hit volume deals 22, a
    // projectile 23.
    const float damage = source * rule.ratePerLevel * cast.level;
    return {.damage = rule.delivery == AttackSkillRule::Delivery::HitVolume ? FloorToInt(damage) : CeilToInt(damage),
            .element = element,
            .isPhysicalDamage = isPhysical,
            .attacker = status.shared_from_this(),
            .badStatus = rule.badStatus};
}

bool SkillAttackBase::Execute(const SkillCast& cast) const {
    SkillExecuteBase::Execute(cast);
    if (rule.delivery == AttackSkillRule::Delivery::HitVolume)
        cast.Caster().SetDamageToDamageOnTouch(FeedbackName(), AttackOf(cast));
    else
        cast.Caster().SetSkillProjectile(FeedbackName(), AttackOf(cast));
    cast.Caster().PlaySkillFeedback(FeedbackName());
    return true;
}

bool GroundSettingTimeLimitedSkillBase::Execute(const SkillCast& cast) const {
    SkillExecuteBase::Execute(cast);
    // The per-level part counts from level 1: a base of 4 seconds plus 0.5 per level lies for 5.5
    // seconds at level 3.
    cast.Caster().SetGroundSkill(FeedbackName(),
                                 {.PlacementSec = rule.PlacementSec + rule.PlacementSecBySkillLevel * cast.level,
                                  .ExecutionSec = rule.ExecutionSec + rule.ExecutionSecBySkillLevel * cast.level,
                                  .IsTrapType = rule.IsTrapType});
    cast.Caster().PlaySkillFeedback(FeedbackName());
    return true;
}

}  // namespace zorvi
