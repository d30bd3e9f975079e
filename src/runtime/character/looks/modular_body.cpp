/*
 * Switches the named parts of a modular model on and off to match a hero's profile and equipment.
 * BuildCharacterPartsList fills the lists in which the other steps look parts up, so it runs
 * first. ShowStyle then picks head, hair and colours, and ShowEquipment the worn pieces; both work
 * out from the parts showing at that moment whether a helmet hides the head. SetWeaponIK reads the
 * weapon that ShowEquipment left visible, so it follows it.
 */
#include "runtime/character/looks/modular_body.h"

#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "foundation/co.h"
#include "foundation/zorvi_util.h"

namespace zorvi {
namespace {

// Each list is switched by itself. One that holds no part of that name ends up wholly hidden,
// which clears the previous item from it.
void Show(std::string_view name, std::initializer_list<const PartList*> lists) {
    for (const PartList* list : lists) SetSceneObjectListVisible(*list, name);
}

void ColourSkin(Material& material, Color skin) {
    material.SetColor("_Color_Skin", skin);
    material.SetColor("_Color_Stubble", skin);
}

// The walk stops at a match, since switching the outer object is enough for what lies below it.
// The test is case-sensitive and starts at the first letter, so "Male_" does not match "Female_".
void CollectRoots(GameObject& object, std::string_view prefix, std::vector<Ref<GameObject>>& roots) {
    if (object.Name().starts_with(prefix))
        roots.emplace_back(object);
    else
        for (GameObject* child : object.Children()) CollectRoots(*child, prefix, roots);
}

}  // namespace

WornModels WornModels::Of(const EquipManager& equipment) {
    return {equipment.Weapon->GetModelTemplateName(), equipment.Shield->GetModelTemplateName(),
            equipment.Helmet->GetModelTemplateName(), equipment.Armor->GetModelTemplateName(),
            equipment.Pants->GetModelTemplateName(),  equipment.Boots->GetModelTemplateName()};
}

void ModularBody::Describe(Fields& fields) {
    FIELDS(fields, material);
    BIND(fields, characterModel, characterHumanoidRoot);
}

void ModularBody::BuildCharacterPartsList() {
    // A filled list marks an earlier call. Building again would hide the parts that show, and
    // would miss containers below a gender root that ShowStyle has switched off.
    if (characterObjectListAllGender) return;
    characterObjectListAllGender.emplace(*characterHumanoidRoot, *characterModel);
    characterObjectListMale.emplace(*characterModel, "Male");
    characterObjectListFemale.emplace(*characterModel, "Female");
    CollectRoots(*characterModel, "Male_", characterModelMalePartsRoot);
    CollectRoots(*characterModel, "Female_", characterModelFemalePartsRoot);
    WeaponIK = Object().GetInChildren<LimbReach>();
}

// Whatever is not Female gets the male lists. value() throws if the lists have not been built.
const CharacterObjectGroups& ModularBody::GroupOf(GenderType gender) const {
    return (gender == GenderType::Female ? characterObjectListFemale : characterObjectListMale).value();
}

void ModularBody::ShowStyle(const PlayerProfile& profile) {
    const bool isFemale = profile.GenderType == GenderType::Female;
    const CharacterObjectGroups& group = GroupOf(profile.GenderType);
    Show(isFemale ? "Chr_Head_Female_00" : "Chr_Head_Male_00", {&group.headAllElements});
    Show(isFemale ? "Chr_Eyebrow_Female_01" : "Chr_Eyebrow_Male_03", {&group.eyebrow});
    for (GameObject* root : characterModelMalePartsRoot) root->SetActive(!isFemale);
    for (GameObject* root : characterModelFemalePartsRoot) root->SetActive(isFemale);
    // A head container can itself be one of the roots switched above, so the helmet check has to
    // follow, or the head would show through the helmet again.
    group.ChangeVisibleHeadParts(!group.HasCoverAllHead());
    Show(CO::HAIR_STYLE_ARRAY.at(profile.HairStyleIndex), {&characterObjectListAllGender->all_Hair});
    Colour(profile);
}

void ModularBody::Colour(const PlayerProfile& profile) const {
    Resources& resources = GetWorld().resources;
    const Color skin = ZorviUtil::GetRgbColor(CO::SKIN_COLOR_ARRAY.at(profile.SkinColorIndex));
    Material& body = Material::Shared(resources, material);
    body.SetColor("_Color_Hair", ZorviUtil::GetRgbColor(CO::HAIR_COLOR_ARRAY.at(profile.HairColorIndex)));
    // The scar colour is picked by the skin index, so both tables have to be in the same order.
    body.SetColor("_Color_Scar", ZorviUtil::GetRgbColor(CO::SCAR_COLOR_ARRAY.at(profile.SkinColorIndex)));
    ColourSkin(body, skin);
    // Equipment materials hold skin colours of their own. Without this loop, bare skin on an
    // armour part would keep the tone of an earlier profile.
    for (const std::string& path : resources.List(CO::DIR_PATH_PLAYER_EQUIP_MATERIAL, ".xml"))
        ColourSkin(Material::Shared(resources, path), skin);
}

void ModularBody::ShowEquipment(const WornModels& worn, GenderType gender) {
    const CharacterObjectListsAllGender& all = characterObjectListAllGender.value();
    const CharacterObjectGroups& own = GroupOf(gender);
    Show(worn.weapon, {&all.weaponRight, &all.weaponLeft});
    Show(worn.shield, {&all.shield});
    // A helmet may sit in one of several containers, so its name is tried in each. A match in
    // headNoElements is what makes HasCoverAllHead true below.
    Show(worn.helmet, {&all.headCoverings_Base_Hair, &all.headCoverings_No_FacialHair, &all.headCoverings_No_Hair,
                       &all.all_Head_Attachment, &own.headNoElements});
    Show(worn.armor, {&all.back_Attachment, &all.shoulder_Attachment_Right, &all.shoulder_Attachment_Left,
                      &all.elbow_Attachment_Right, &all.elbow_Attachment_Left, &own.torso, &own.arm_Lower_Right,
                      &own.arm_Lower_Left, &own.arm_Upper_Right, &own.arm_Upper_Left, &own.hand_Right, &own.hand_Left});
    Show(worn.pants, {&all.knee_Attachement_Right, &all.knee_Attachement_Left, &own.hips});
    Show(worn.boots, {&own.leg_Right, &own.leg_Left});
    // Runs after the helmet's parts are switched, because the answer depends on which of them are
    // active.
    own.ChangeVisibleHeadParts(!own.HasCoverAllHead());
    all.ChangeVisibleHeadParts(!own.HasCoverAllHead());
}

GameObject* ModularBody::GetActiveWeaponAttachPoint() const {
    const CharacterObjectListsAllGender& all = characterObjectListAllGender.value();
    // The right hand is searched first, so it wins when the same weapon shows in both hands.
    for (const PartList* hand : {&all.weaponRight, &all.weaponLeft})
        for (const GameObject* weapon : *hand)
            if (weapon->IsActiveSelf()) return weapon->FindChild("AttachPoint");
    return nullptr;
}

void ModularBody::SetWeaponIK() {
    // A null result is assigned as well, so the hand lets go of the previous weapon's attach
    // point.
    if (WeaponIK) WeaponIK->target = GetActiveWeaponAttachPoint();
}

}  // namespace zorvi
