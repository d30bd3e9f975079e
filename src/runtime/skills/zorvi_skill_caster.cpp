/*
 * Connects skills to the feedback players on the hero, which are looked up by name at each call. A
 * skill first stores its numbers in a child of the feedback, be it a damage area, a projectile
 * spawner or a ground zone spawner, and then plays the feedback. The order matters: the spawners
 * read their values when they are enabled, and values from an earlier cast stay in place until
 * they are overwritten.
 */
#include "runtime/skills/zorvi_skill_caster.h"

#include "engine/scene/world.h"
#include "runtime/skills/spawn_ground_skill_without_damage.h"
#include "runtime/skills/spawn_skill_projectile.h"

namespace zorvi {
namespace {

AttackInfo AttackInfoOf(const SkillAttack& attack) {
    AttackInfo info{attack.damage, attack.attacker, attack.element, attack.isPhysicalDamage, true};
    // A skill carries at most one bad status, while the attack holds a list, which stays empty
    // without one.
    if (attack.badStatus) info.badStatuses.push_back(*attack.badStatus);
    return info;
}

}  // namespace

void ZorviSkillCaster::Describe(Fields& fields) {
    character = &fields.Resolve<ZorviCharacter>(".");
}

void ZorviSkillCaster::OnCreate() {
    // Needs the character that Describe has resolved.
    character->Health().onDeath.Add(*this, [this] { Interrupt(); });
}

void ZorviSkillCaster::SetDamageToDamageOnTouch(const std::string& feedback, const SkillAttack& attack) {
    auto& volume = PartOf(feedback, "DamageArea").Require<ZorviDamageOnTouch>();
    // Names the hero as the source of the hit, which is what a treasure box looks at before it
    // opens.
    volume.owner = Object();
    volume.Assign(AttackInfoOf(attack));
}

void ZorviSkillCaster::SetSkillProjectile(const std::string& feedback, const SkillAttack& attack) {
    auto& spawner = PartOf(feedback, "SpawnSkillProjectile").Require<SpawnSkillProjectile>();
    spawner.Owner = Object();
    spawner.attack = AttackInfoOf(attack);
}

void ZorviSkillCaster::SetGroundSkill(const std::string& feedback, const GroundSkillSetting& setting) {
    PartOf(feedback, "SpawnGroundSkillWithoutDamage").Require<SpawnGroundSkillWithoutDamage>().setting = setting;
}

void ZorviSkillCaster::PlaySkillFeedback(const std::string& feedback) {
    GetFeedback(feedback).Play();
}

void ZorviSkillCaster::ShowRecoveryHP(int amount) {
    // The text is set before playing and replaces that of the previous recovery.
    FeedbackPlayer& number = GetFeedback("RecoveryHPTextFeedback");
    number.floatingText = std::to_string(amount);
    number.Play();
}

void ZorviSkillCaster::Interrupt() {
    // Stops every player below the root, including those that no skill has started.
    for (FeedbackPlayer* feedback : character->TransformFeedbackRoot->GetAllInChildren<FeedbackPlayer>())
        feedback->Stop();
}

FeedbackPlayer& ZorviSkillCaster::GetFeedback(std::string_view name) const {
    if (FeedbackPlayer* feedback = character->FindFeedback(name)) return *feedback;
    throw ResourceError(fmt::format("the hero has no feedback \"{}\"", name));
}

// A missing feedback throws in GetFeedback before the child is looked for, so the error tells
// which of the two names is wrong. Callers get a reference and need no null check.
GameObject& ZorviSkillCaster::PartOf(std::string_view feedback, std::string_view child) const {
    if (GameObject* part = GetFeedback(feedback).Object().FindChild(child)) return *part;
    throw ResourceError(fmt::format("the feedback \"{}\" has no child \"{}\"", feedback, child));
}

}  // namespace zorvi
