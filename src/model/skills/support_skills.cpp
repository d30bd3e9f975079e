/*
 * Carries out the skills that work on the caster's own status. Each one turns its level into
 * status changes and hands them to the buff list under its class name, so a new cast replaces the
 * running buff of the same skill. The result tells whether the buff was taken, because the list
 * refuses a timed buff weaker than the one running. Feedback is played either way.
 */
#include "model/skills/support_skills.h"

#include "foundation/co.h"
#include "model/rounding.h"

namespace zorvi {

bool SkillDoNothing::Execute(const SkillCast& cast) const {
    SkillExecuteBase::Execute(cast);
    throw std::runtime_error("SkillDoNothing cannot execute skill");
}

bool SkillBuffBase::UseBuff(const SkillLinks& links, std::vector<StatusChangeInfo> changes, BuffTimeType timeType,
                            int seconds) const {
    return links.buffs->UseBuff({std::move(changes), timeType, seconds, ClassName});
}

bool SkillMasterBase::Execute(const SkillCast& cast) const {
    // Another weapon ends the call before the base class does anything. Since passives are
    // cancelled and run again together, a mastery that does not fit the weapon simply stays out of
    // the list.
    if (cast.links.equipment->EquippedWeaponType() != weaponType) return false;
    SkillExecuteBase::Execute(cast);
    const StatusChangeInfo change =
        weaponType == ItemWeaponType::Staff
            ? StatusChangeInfo::Fixed(StatusType::Matk, CO::WEAPON_MASTER_SKILL_ADDITION_MATK_BY_LEVEL * cast.level)
            : StatusChangeInfo::Fixed(StatusType::Atk, CO::WEAPON_MASTER_SKILL_ADDITION_ATK_BY_LEVEL * cast.level);
    return UseBuff(cast.links, {change}, BuffTimeType::Infinity);
}

SkillBreathBase::SkillBreathBase(std::vector<StatusType> raised, int perLevel, int bonus)
    : raised(std::move(raised)), perLevel(perLevel), bonus(bonus) {
    TotalSec = CO::BUFF_SKILL_DURATION_SEC;
}

bool SkillBreathBase::Execute(const SkillCast& cast) const {
    SkillExecuteBase::Execute(cast);
    std::vector<StatusChangeInfo> changes;
    for (const StatusType type : raised)
        changes.push_back(StatusChangeInfo::Fixed(type, perLevel * cast.level + bonus));
    const bool isApplied = UseBuff(cast.links, std::move(changes), BuffTimeType::TargetSec, TotalSec);
    cast.Caster().PlaySkillFeedback(FeedbackName());
    return isApplied;
}

bool SkillHeal::Execute(const SkillCast& cast) const {
    SkillExecuteBase::Execute(cast);
    const int intelligence = cast.links.status->INTwithAddition();
    // With status level 20, INT 32 and skill level 3, power is (5 + 160) / 60 = 2.75 and mastery
    // is 2 x 0.15 + 1 = 1.3. The product 3 x 8 x 2.75 x 1.3 = 85.8 is cut to 85, and 7 more make
    // 92.
    const float power = (cast.links.status->Level * 0.25f + intelligence * 5.0f) / 60.0f;
    const float mastery = std::floor(intelligence / 15.0f) * 0.15f + 1.0f;
    const int heal = FloorToInt(cast.level * 8.0f * power * mastery) + 7;

    // A one-time buff is applied but not kept in the list, so nothing takes the HP away again
    // later.
    const bool isApplied = UseBuff(cast.links, {StatusChangeInfo::Fixed(StatusType::HP, heal)}, BuffTimeType::OneTime);
    cast.Caster().PlaySkillFeedback(FeedbackName());
    cast.Caster().ShowRecoveryHP(heal);
    return isApplied;
}

SkillBerserk::SkillBerserk() {
    TotalSec = CO::BUFF_SKILL_DURATION_SEC;
}

bool SkillBerserk::Execute(const SkillCast& cast) const {
    SkillExecuteBase::Execute(cast);
    const bool isApplied = UpdateBuffContents(cast.links, TotalSec, cast.level);
    cast.Caster().PlaySkillFeedback(FeedbackName());
    return isApplied;
}

bool SkillBerserk::UpdateBuffContents(const SkillLinks& links, int skillTotalSec, int level) const {
    // The old buff has to go first. Otherwise its own attack bonus and defence penalty would be
    // part of the values measured below, and each update would build on the last.
    links.buffs->RemoveBuff(ClassName);
    const StatusManager& status = *links.status;
    // The raw addition: a stun or darkness of the moment must not be baked into a buff that outlasts it.
    const int flee = status.FLEE() + status.Addition(StatusType::Flee);
    // At level 3 with ATK 57 and FLEE 40, the buff gives 17.1 rounded up to 18 ATK and takes 13.3
    // rounded up to 14 FLEE. Both defences drop by their full current value.
    return UseBuff(links,
                   {StatusChangeInfo::Fixed(StatusType::Atk, CeilToInt(status.ATKwithAddition() * level * 0.1f)),
                    StatusChangeInfo::Fixed(StatusType::Def, -status.DEFwithAddition()),
                    StatusChangeInfo::Fixed(StatusType::Mdef, -status.MDEFwithAddition()),
                    StatusChangeInfo::Fixed(StatusType::Flee, -CeilToInt(flee / 3.0f))},
                   BuffTimeType::TargetSec, skillTotalSec);
}

}  // namespace zorvi
