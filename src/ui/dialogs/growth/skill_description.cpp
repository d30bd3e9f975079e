/*
 * Fills a panel with one skill's picture, texts, type and cost. Show takes nearly all of it from
 * the skill itself, while Requirement looks up the parent among the character's skills.
 */
#include "ui/dialogs/growth/skill_description.h"

#include "foundation/co.h"

namespace zorvi {

void SkillDescription::Describe(Fields& fields) {
    BIND(fields, imageSkillIcon, textSkillName, textSkillDescription, textSkillCondition, textSkillType,
         textSkillCostSP);
}

void SkillDescription::Show(const SkillInfo& skill) {
    imageSkillIcon->SetSprite(skill.GetImagePath());
    textSkillName->SetText(skill.Name());
    textSkillDescription->SetText(skill.Description());
    textSkillCondition->SetText(Texts().Get(KEY::CAPTION_SKILL_REQUIREMENTS) + Requirement(skill));
    textSkillType->SetText(Texts().Get(skill.IsPassiveSkill() ? KEY::CAPTION_PASSIVE : KEY::CAPTION_ACTIVE));
    textSkillCostSP->SetText(fmt::format("SP: {}", skill.UseSP));
    // Set on each call and not just hidden once, so the cost returns when an active skill follows
    // a passive one.
    textSkillCostSP->Object().SetActive(!skill.IsPassiveSkill());
}

std::string SkillDescription::Requirement(const SkillInfo& skill) const {
    // Root skills leave here, before the lookup of a parent by its ID.
    if (skill.IsRootSkill()) return Texts().Get(KEY::CAPTION_SKILL_NEED_LV_NONE);
    return PlayerCharacter().SkillManager.GetSkillInfo(skill.ParentSkillID)->Name() + " " +
           Texts().Format(KEY::CAPTION_SKILL_NEED_LV, {{CO::MSG_REPLACE_KEY_NUMBER, skill.NeedParentSkillLevel}});
}

}  // namespace zorvi
