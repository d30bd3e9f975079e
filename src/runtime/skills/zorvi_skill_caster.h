#pragma once

#include "model/skills/skill_caster.h"
#include "runtime/character/zorvi_character.h"

namespace zorvi {

/// The hero's side of its skills: fills and plays the feedback players under its feedback root. A player or a child
/// that a skill needs and the hero lacks is a ResourceError.
class ZorviSkillCaster : public Component, public SkillCaster {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void SetDamageToDamageOnTouch(const std::string& feedback, const SkillAttack& attack) override;
    void SetSkillProjectile(const std::string& feedback, const SkillAttack& attack) override;
    void SetGroundSkill(const std::string& feedback, const GroundSkillSetting& setting) override;
    void PlaySkillFeedback(const std::string& feedback) override;
    void ShowRecoveryHP(int amount) override;

    /// Drops whatever has been cast but has not left the hero yet. Death does so too.
    void Interrupt();

private:
    FeedbackPlayer& GetFeedback(std::string_view name) const;
    GameObject& PartOf(std::string_view feedback, std::string_view child) const;

    Ref<ZorviCharacter> character;
};

}  // namespace zorvi
