#pragma once

#include "engine/widgets/controls/scroll_view.h"
#include "ui/dialogs/growth/points_dialog.h"
#include "ui/dialogs/growth/skill_button.h"
#include "ui/dialogs/growth/skill_description.h"

namespace zorvi {

enum class SkillDialogMode { SkillTree, SelectShortcut };

/// The character's skills: as a tree to spend points on, or as a grid from which a shortcut slot is filled.
class SkillTreeDialogManager : public PointsDialog {
public:
    SkillTreeDialogManager();

    void Describe(Fields& fields) override;
    void OnDestroy() override;

    /// `pos` is the slot that SelectShortcut fills.
    void ShowDialog(SkillDialogMode mode, Action actionClose, SkillShortcutPos pos = 0);

private:
    void AttachEvent() override;
    void SetUp() override;
    void OnOpen() override;
    void OnClose() override;

    bool HasPendingPoints() const override;
    void Commit() override;
    void InitPoints() override;
    void StartOver() override;

    // The buttons: skill_tree_layout.cpp.
    void ArrangeForMode();
    void BuildTree();
    void BuildGrid();
    SkillButton& AddButton(const SkillInfo& skill, size_t index);

    void SelectSkill(const SkillButton& button);
    void ChangeLevel(const std::string& skillID, int delta);
    void OnClickButtonSelectSkill();
    void ReflectSkillManagerToPlayerCharacter();
    void RefreshSkillList();
    void RefreshDescription();
    SkillButton::State StateOf(const SkillInfo& skill) const;
    const SkillInfo& Decided(const std::string& skillID) const;
    int PendingPoints() const;
    void CatchUpOnPoints();
    bool IsTree() const { return skillDialogMode == SkillDialogMode::SkillTree; }

    std::string templateButtonSkillListIcon;
    float chooserHeight = 0;
    Ref<Image> imageBG;
    Ref<RectTransform> imageDialog, skillListContent;
    Ref<ScrollView> skillList;
    Ref<GameObject> pointsArea, buttonArea, imageTrunk, noSkills;
    Ref<SkillDescription> skillDescriptionArea;
    Ref<Button> buttonSelectSkill;
    /// Where the window's top edge lies while it shows the tree.
    Vec2 treeOffsetMax{0};

    SkillDialogMode skillDialogMode = SkillDialogMode::SkillTree;
    SkillShortcutPos skillShortcutPos = 0;
    /// Empty for none.
    std::string selectedSkillID;
    std::vector<Ref<SkillButton>> buttonSkillIconList;
    /// The working copy. Its passive skills act on the live character.
    SkillManager tmpSkillManager;
    /// That character, while the dialog is open.
    std::weak_ptr<zorvi::PlayerCharacter> previewed;
};

}  // namespace zorvi
