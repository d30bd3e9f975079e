/*
 * Draws a skill as a button, either in the tree with a link to its child or in a grid without one.
 * SetSkill gives it the fixed look, one of the two Place methods fits it to its surroundings, and
 * Show then updates what changes with the skill's level and state.
 */
#include "ui/dialogs/growth/skill_button.h"

#include "engine/scene/fields.h"
#include "ui/dialogs/growth/step_button.h"

namespace zorvi {

void SkillButton::Describe(Fields& fields) {
    FIELDS(fields, levelColor, pendingColor);
    BIND(fields, imageMask, imageIcon, imageFrame, imageSelectFrame, imageLockBG, imageLock, imageHalo,
         imageEquipState);
    BIND(fields, textName, textLevel, imageSkillLevelFrame, buttonArea, buttonInc, buttonDec);
    BIND(fields, imageToChildLine, imageLinkLight, imageLinkOpen, textRequiredLevel, imageRequirementMet);
    BIND(fields, branch, imageBranchLight);
}

void SkillButton::SetSkill(const SkillInfo& skill, std::function<void()> select) {
    skillID = skill.ID;
    // Adds a listener and does not replace one, so call SetSkill once per button: a second call
    // would make a click select twice. The round look of a passive skill is not undone either.
    Object().Require<Button>().onClick.Add(std::move(select));
    imageIcon->SetSprite(skill.GetImagePath());
    textName->SetText(skill.Name());
    branch->SetActive(skill.IsRootSkill());
    if (!skill.IsPassiveSkill()) return;
    imageMask->round = imageLockBG->round = true;
    imageFrame->SetSprite("Images/Kit/RoundEdge");
    imageSelectFrame->SetSprite("Images/Growth/RoundSelection");
}

void SkillButton::PlaceInTree(Vec2 position, const SkillInfo* child, const std::function<void(int)>& changeLevel) {
    RectTransform::Of(Object()).SetAnchoredPosition(position);
    // Without a child the need is 0, which ShowLink treats as a link already open.
    childNeed = child ? child->NeedParentSkillLevel : 0;
    imageToChildLine->SetActive(child != nullptr);
    textRequiredLevel->SetText(std::to_string(childNeed));
    OnStep(*buttonInc, [changeLevel] { changeLevel(+1); });
    OnStep(*buttonDec, [changeLevel] { changeLevel(-1); });
}

void SkillButton::PlaceInGrid() {
    RectTransform& rect = RectTransform::Of(Object());
    // Anchors at the parent's opposite corners with no extra size make the button fill its cell.
    rect.anchorMin = rect.sizeDelta = Vec2(0);
    rect.anchorMax = Vec2(1);
    for (const auto& part : {imageToChildLine, branch, imageSkillLevelFrame, buttonArea}) part->SetActive(false);
}

void SkillButton::Show(const SkillInfo& skill, State state) {
    imageSelectFrame->Object().SetActive(state.isSelected);
    imageEquipState->SetActive(state.isInSlot);
    // Independent of the lock below: a skill not yet mastered keeps this cover even when its
    // parent is high enough and the lock is gone.
    imageLockBG->Object().SetActive(!skill.IsMastered());
    imageLock->SetActive(state.isLocked);
    imageHalo->SetActive(skill.IsMastered());
    imageBranchLight->SetActive(skill.IsMastered());
    textLevel->SetText(skill.LevelString());
    // Levels can be taken back only while they are undecided, so canDec also picks the colour for
    // a pending level.
    textLevel->color = state.canDec ? pendingColor : levelColor;
    buttonInc->interactable = state.canInc;
    buttonDec->interactable = state.canDec;
    ShowLink(skill.Level);
}

void SkillButton::ShowLink(int level) {
    const bool isOpen = level >= childNeed;
    // With a need of 5, level 2 lights 0.4 of the link and level 5 all of it. A need of 0 is open
    // from level 0, so the division never meets a zero.
    imageLinkLight->fillAmount = isOpen ? 1 : static_cast<float>(level) / childNeed;
    imageLinkOpen->SetActive(isOpen);
    imageRequirementMet->SetActive(isOpen);
}

}  // namespace zorvi
