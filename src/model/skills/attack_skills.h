#pragma once

#include "model/skills/skill_execute_base.h"

namespace zorvi {

/// How a family of damage skills deals its damage.
struct AttackSkillRule {
    enum class Kind { Physical, Magical };
    /// A hit volume's damage is rounded down, a projectile's up.
    enum class Delivery { HitVolume, Projectiles };

    Kind kind;
    Delivery delivery;
    float ratePerLevel;  ///< Of the caster's physical or magical damage.
    std::optional<BadStatusEffectInfo> badStatus;
};

/// Works the damage out and hands it to the caster's feedback, whose contents do the hitting.
class SkillAttackBase final : public SkillExecuteBase {
public:
    explicit SkillAttackBase(AttackSkillRule rule, ElementType element = ElementType::None)
        : rule(rule), element(element) {}

    bool Execute(const SkillCast& cast) const override;

private:
    SkillAttack AttackOf(const SkillCast& cast) const;

    AttackSkillRule rule;
    ElementType element;
};

/// Lays a debuff zone or a trap, which lasts longer with every level.
class GroundSettingTimeLimitedSkillBase final : public SkillExecuteBase {
public:
    struct Rule {
        float PlacementSec = 0.0f, ExecutionSec = 0.0f;
        float PlacementSecBySkillLevel = 0.0f, ExecutionSecBySkillLevel = 0.0f;
        bool IsTrapType = false;
    };

    explicit GroundSettingTimeLimitedSkillBase(Rule rule) : rule(rule) {}

    bool Execute(const SkillCast& cast) const override;

private:
    Rule rule;
};

}  // namespace zorvi
