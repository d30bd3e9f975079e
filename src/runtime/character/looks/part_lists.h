#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace zorvi {

/// The children of one container of the modular body, of which at most one shows.
using PartList = std::vector<Ref<GameObject>>;

/// Hides and lists the children of the first active object of that name at or below `root`. Throws when there is none.
PartList GetCharacterPartsObject(GameObject& root, std::string_view characterPart);

/// Shows the parts of that name, if any, and hides the others.
void SetSceneObjectListVisible(const PartList& targetList, std::string_view targetName);

struct CharacterObjectListsAllGender {
    CharacterObjectListsAllGender(GameObject& humanoidRoot, GameObject& model);

    void ChangeVisibleHeadParts(bool isVisible) const;

    PartList weaponRight, weaponLeft, shield;
    PartList headCoverings_Base_Hair, headCoverings_No_FacialHair, headCoverings_No_Hair;
    PartList all_Hair, all_Head_Attachment, chest_Attachment, back_Attachment;
    PartList shoulder_Attachment_Right, shoulder_Attachment_Left, elbow_Attachment_Right, elbow_Attachment_Left;
    PartList hips_Attachment, knee_Attachement_Right, knee_Attachement_Left, all_12_Extra, elf_Ear;
};

/// The parts of one gender.
struct CharacterObjectGroups {
    /// `gender` begins the containers' names: "Male" or "Female".
    CharacterObjectGroups(GameObject& model, const std::string& gender);

    /// The helmet that is worn replaces the whole head.
    bool HasCoverAllHead() const;
    void ChangeVisibleHeadParts(bool isVisible) const;

    PartList headAllElements, headNoElements, eyebrow, facialHair, torso;
    PartList arm_Upper_Right, arm_Upper_Left, arm_Lower_Right, arm_Lower_Left, hand_Right, hand_Left;
    PartList hips, leg_Right, leg_Left;
};

}  // namespace zorvi
