/*
 * Finds the containers of a modular model by name and keeps their children as lists of switchable
 * parts. The two constructors fill their lists through GetCharacterPartsObject, which also hides
 * the parts, and SetSceneObjectListVisible later shows the one that is asked for. There are two
 * levels of switching: a part's own flag says which one is chosen, and its container's flag says
 * whether the choice is seen. Hiding a container therefore keeps the choice for later.
 */
#include "runtime/character/looks/part_lists.h"

#include <fmt/format.h>

namespace zorvi {
namespace {

// Searches depth first and returns the first match. Inactive children are skipped with everything
// below them, so a container under a switched-off object counts as absent. The starting object
// itself is not tested for being active.
GameObject* FindContainer(GameObject& object, std::string_view name) {
    if (object.Name() == name) return &object;
    for (GameObject* child : object.Children())
        if (GameObject* found = child->IsActiveSelf() ? FindContainer(*child, name) : nullptr) return found;
    return nullptr;
}

// The list does not hold its container, so that is reached through the first part's parent. An
// empty list gives no way to it and is left alone.
void ShowContainer(const PartList& parts, bool isVisible) {
    if (!parts.empty()) parts.front()->Parent()->SetActive(isVisible);
}

}  // namespace

PartList GetCharacterPartsObject(GameObject& root, std::string_view characterPart) {
    const GameObject* container = FindContainer(root, characterPart);
    if (!container) throw std::runtime_error(fmt::format("{} has no container {}", root.Path(), characterPart));
    PartList parts(container->Children().begin(), container->Children().end());
    // Starts with nothing chosen, whatever the model file had switched on. The container itself
    // stays active.
    for (GameObject* part : parts) part->SetActive(false);
    return parts;
}

// The match is on the exact name. If no part has it, the whole list is hidden; if several have it,
// they all show.
void SetSceneObjectListVisible(const PartList& targetList, std::string_view targetName) {
    for (GameObject* part : targetList) part->SetActive(part->Name() == targetName);
}

// Weapons and shield are looked up below the humanoid root and the rest below the model. Each
// lookup throws when its container is missing, so an incomplete model fails here and not later,
// when a part is to be shown. Note that all_Head_Attachment is read from the container named
// "Helmet".
CharacterObjectListsAllGender::CharacterObjectListsAllGender(GameObject& humanoidRoot, GameObject& model)
    : weaponRight(GetCharacterPartsObject(humanoidRoot, "WeaponAreaRight")),
      weaponLeft(GetCharacterPartsObject(humanoidRoot, "WeaponAreaLeft")),
      shield(GetCharacterPartsObject(humanoidRoot, "ShieldArea")),
      headCoverings_Base_Hair(GetCharacterPartsObject(model, "HeadCoverings_Base_Hair")),
      headCoverings_No_FacialHair(GetCharacterPartsObject(model, "HeadCoverings_No_FacialHair")),
      headCoverings_No_Hair(GetCharacterPartsObject(model, "HeadCoverings_No_Hair")),
      all_Hair(GetCharacterPartsObject(model, "All_01_Hair")),
      all_Head_Attachment(GetCharacterPartsObject(model, "Helmet")),
      chest_Attachment(GetCharacterPartsObject(model, "All_03_Chest_Attachment")),
      back_Attachment(GetCharacterPartsObject(model, "All_04_Back_Attachment")),
      shoulder_Attachment_Right(GetCharacterPartsObject(model, "All_05_Shoulder_Attachment_Right")),
      shoulder_Attachment_Left(GetCharacterPartsObject(model, "All_06_Shoulder_Attachment_Left")),
      elbow_Attachment_Right(GetCharacterPartsObject(model, "All_07_Elbow_Attachment_Right")),
      elbow_Attachment_Left(GetCharacterPartsObject(model, "All_08_Elbow_Attachment_Left")),
      hips_Attachment(GetCharacterPartsObject(model, "All_09_Hips_Attachment")),
      knee_Attachement_Right(GetCharacterPartsObject(model, "All_10_Knee_Attachement_Right")),
      knee_Attachement_Left(GetCharacterPartsObject(model, "All_11_Knee_Attachement_Left")),
      elf_Ear(GetCharacterPartsObject(model, "Elf_Ear")) {}

// Switches the hair's container, so the hair style chosen inside it is still there when the
// container shows again.
void CharacterObjectListsAllGender::ChangeVisibleHeadParts(bool isVisible) const {
    ShowContainer(all_Hair, isVisible);
}

// The container names are put together from the gender and a fixed ending: "Male" with "_03_Torso"
// looks for "Male_03_Torso". A misspelt gender therefore throws at the first list.
CharacterObjectGroups::CharacterObjectGroups(GameObject& model, const std::string& gender)
    : headAllElements(GetCharacterPartsObject(model, gender + "_Head_All_Elements")),
      headNoElements(GetCharacterPartsObject(model, gender + "_Head_No_Elements")),
      eyebrow(GetCharacterPartsObject(model, gender + "_01_Eyebrows")),
      facialHair(GetCharacterPartsObject(model, gender + "_02_FacialHair")),
      torso(GetCharacterPartsObject(model, gender + "_03_Torso")),
      arm_Upper_Right(GetCharacterPartsObject(model, gender + "_04_Arm_Upper_Right")),
      arm_Upper_Left(GetCharacterPartsObject(model, gender + "_05_Arm_Upper_Left")),
      arm_Lower_Right(GetCharacterPartsObject(model, gender + "_06_Arm_Lower_Right")),
      arm_Lower_Left(GetCharacterPartsObject(model, gender + "_07_Arm_Lower_Left")),
      hand_Right(GetCharacterPartsObject(model, gender + "_08_Hand_Right")),
      hand_Left(GetCharacterPartsObject(model, gender + "_09_Hand_Left")),
      hips(GetCharacterPartsObject(model, gender + "_10_Hips")),
      leg_Right(GetCharacterPartsObject(model, gender + "_11_Leg_Right")),
      leg_Left(GetCharacterPartsObject(model, gender + "_12_Leg_Left")) {}

bool CharacterObjectGroups::HasCoverAllHead() const {
    // Reads the parts' own flags, so the answer is right only after the helmet's name has been
    // applied to headNoElements.
    return std::ranges::any_of(headNoElements, [](const GameObject* part) { return part->IsActiveSelf(); });
}

void CharacterObjectGroups::ChangeVisibleHeadParts(bool isVisible) const {
    ShowContainer(eyebrow, isVisible);
    ShowContainer(headAllElements, isVisible);
}

}  // namespace zorvi
