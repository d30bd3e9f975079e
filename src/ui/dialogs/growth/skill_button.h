#pragma once

#include "engine/widgets/controls/button.h"
#include "engine/widgets/mask.h"
#include "model/skills/skill_info.h"

namespace zorvi {

/// One skill in the tree or in the chooser's grid. Passive skills are round, active ones square.
class SkillButton : public Component {
public:
    struct State {
        bool isSelected = false;
        bool isInSlot = false;
        /// Its parent is below the level it needs.
        bool isLocked = false;
        bool canInc = false;
        /// It holds levels that are not yet decided on.
        bool canDec = false;
    };

    void Describe(Fields& fields) override;

    void SetSkill(const SkillInfo& skill, std::function<void()> select);
    const std::string& SkillID() const { return skillID; }
    /// Hangs it in the tree, with a link to `child` unless that is null. `changeLevel` gets +1 or -1.
    void PlaceInTree(Vec2 position, const SkillInfo* child, const std::function<void(int)>& changeLevel);
    /// Leaves only its picture and its name.
    void PlaceInGrid();

    void Show(const SkillInfo& skill, State state);

private:
    void ShowLink(int level);

    std::string skillID;
    /// The level at which the link to the child is lit all the way.
    int childNeed = 0;
    Color levelColor, pendingColor;
    Ref<Mask> imageMask, imageLockBG;
    Ref<Image> imageIcon, imageFrame, imageSelectFrame, imageLinkLight;
    Ref<Text> textName, textLevel, textRequiredLevel;
    Ref<Button> buttonInc, buttonDec;
    Ref<GameObject> imageLock, imageHalo, imageEquipState, imageSkillLevelFrame, buttonArea;
    Ref<GameObject> imageToChildLine, imageLinkOpen, imageRequirementMet, branch, imageBranchLight;
};

}  // namespace zorvi
