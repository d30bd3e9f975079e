// Where the skill dialog puts its buttons: along the branches of the tree, or in the chooser's grid.

#include "engine/scene/world.h"
#include "engine/widgets/layout/layout.h"
#include "ui/common/choice_colors.h"
#include "ui/dialogs/growth/skill_tree_dialog_manager.h"

namespace zorvi {
namespace {

constexpr float BUTTON_SKILL_TREE_BASE_POS_X = 45;
constexpr float BUTTON_SKILL_TREE_BASE_POS_Y = 0;
constexpr float BUTTON_SKILL_TREE_INTERVAL_X = 301;
constexpr float BUTTON_SKILL_TREE_INTERVAL_Y = 300;

}  // namespace

// Runs at every opening and sets each part for both modes, since the same dialog may have shown
// the other mode before.
void SkillTreeDialogManager::ArrangeForMode() {
    playerInfoAreaManager->LiftOver(IsTree() ? canvasDialog.Get() : nullptr);
    imageBG->color = IsTree() ? DIALOG_BACKGROUND : Color::FromRgb(0, 0);
    // The full height is restored first, because the next line measures it. Otherwise a second
    // opening as chooser would start from the lowered edge.
    imageDialog->SetOffsetMax(treeOffsetMax);
    // A window 900 high with a chooserHeight of 500 has its top edge lowered by 400.
    if (!IsTree()) imageDialog->SetOffsetMax(treeOffsetMax - Vec2(0, imageDialog->Size().y - chooserHeight));
    for (const auto& treeOnly : {pointsArea, buttonArea, imageTrunk}) treeOnly->SetActive(IsTree());
    buttonSelectSkill->Object().SetActive(!IsTree());
    // The grid layout arranges the children by itself, so it must be off while PlaceInTree sets
    // their positions.
    skillListContent->Object().Require<GridLayout>().SetEnabled(!IsTree());

    // The list is emptied before its buttons are destroyed, so it never refers to a destroyed one.
    for (const auto& button : std::exchange(buttonSkillIconList, {})) button->Object().Destroy();
    IsTree() ? BuildTree() : BuildGrid();
    noSkills->SetActive(buttonSkillIconList.empty());
    skillList->ScrollToTop();
}

// Each root starts a row, and a child stands directly after its parent.
void SkillTreeDialogManager::BuildTree() {
    const std::vector<SkillInfo>& skills = PlayerCharacter().SkillManager.Items;
    // Starts one row too high, because the first root steps down at once: 300 - 300 = 0.
    Vec2 position(BUTTON_SKILL_TREE_BASE_POS_X, BUTTON_SKILL_TREE_BASE_POS_Y + BUTTON_SKILL_TREE_INTERVAL_Y);
    for (size_t index = 0; index < skills.size(); ++index) {
        const SkillInfo& skill = skills[index];
        // Relies on the order of Items. A root lands at (45, 0), its child at (346, 0), and the
        // next root at (45, -300).
        position = skill.IsRootSkill() ? Vec2(BUTTON_SKILL_TREE_BASE_POS_X, position.y - BUTTON_SKILL_TREE_INTERVAL_Y)
                                       : position + Vec2(BUTTON_SKILL_TREE_INTERVAL_X, 0);
        // Only the next item is looked at, so a parent is linked to one child at most.
        const bool hasChild = index + 1 < skills.size() && skills[index + 1].ParentSkillID == skill.ID;
        AddButton(skill, index)
            .PlaceInTree(position, hasChild ? &skills[index + 1] : nullptr,
                         [this, skillID = skill.ID](int delta) { ChangeLevel(skillID, delta); });
    }
    // Two rows end at y = -300, which gives a height of 600. Without skills the start value of 300
    // gives 0.
    skillListContent->sizeDelta.y = BUTTON_SKILL_TREE_INTERVAL_Y - position.y;
}

void SkillTreeDialogManager::BuildGrid() {
    // The learned skills are numbered, but only the active ones can go into a slot.
    for (size_t index = 0; const SkillInfo& skill : PlayerCharacter().SkillManager.Items) {
        if (!skill.IsMastered()) continue;
        // Passive skills get no button but still use up a number: active, passive, active gives
        // buttons 0 and 2.
        if (!skill.IsPassiveSkill()) AddButton(skill, index).PlaceInGrid();
        ++index;
    }
}

SkillButton& SkillTreeDialogManager::AddButton(const SkillInfo& skill, size_t index) {
    auto& button =
        GetWorld().Instantiate(templateButtonSkillListIcon, &skillListContent->Object()).Require<SkillButton>();
    button.Object().SetName(fmt::format("ButtonSkillIconList_{}", index));
    button.SetSkill(skill, [this, &button] { SelectSkill(button); });
    buttonSkillIconList.emplace_back(button);
    return button;
}

}  // namespace zorvi
