/*
 * Dresses a body from lists of model parts and then changes it by key press. OnStart must build
 * the lists first, since Dress and ChangeHairStyle read them. Pictures go through StartCapture of
 * the base, so the guide is hidden and a second press of 0 during a capture has no effect.
 */
#include "tools/capture/character_screen_shot.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "foundation/co.h"
#include "foundation/util/date_time.h"

namespace zorvi {

void CharacterScreenShot::Describe(Fields& fields) {
    CaptureTool::Describe(fields);
    FIELDS(fields, genderType, colorHair, colorSkin, colorScar, hairStyleIndex);
    BIND(fields, model, characterModelMalePartsRoot, characterModelFemalePartsRoot);
    BIND(fields, characterHeadRootMale, characterEyebrowRootMale, characterHeadRootFemale, characterEyebrowRootFemale);
}

void CharacterScreenShot::OnStart() {
    // Listing the parts hides them all, so no equipment shows on either body.
    male.emplace(Object(), "Male");
    female.emplace(Object(), "Female");
    allGender.emplace(Object(), Object());
    Dress();
    // A step of 0 shows the configured style and brings an index past the end back to 0.
    ChangeHairStyle(0);
}

void CharacterScreenShot::OnUpdate() {
    if (WasPressed(Key::Digit1))
        ChangeHairStyle(1);
    else if (WasPressed(Key::Digit2))
        ChangeHairStyle(-1);
    else if (WasPressed(Key::Digit3))
        ToggleHead();
    else if (WasPressed(Key::Digit0))
        StartCapture(Save(DateTime::LocalNow(GetWorld().Get<Device>()).ToString("yyyy-MM-dd HH-mm-ss")));
}

void CharacterScreenShot::Dress() {
    const bool isMale = genderType == GenderType::Male;
    const CharacterObjectGroups& own = isMale ? *male : *female;
    SetSceneObjectListVisible(own.headAllElements, isMale ? "Chr_Head_Male_00" : "Chr_Head_Female_00");
    SetSceneObjectListVisible(own.eyebrow, isMale ? "Chr_Eyebrow_Male_03" : "Chr_Eyebrow_Female_01");
    characterModelMalePartsRoot->SetActive(isMale);
    characterModelFemalePartsRoot->SetActive(!isMale);

    Material& mat = model->material;
    mat.SetColor("_Color_Hair", colorHair);
    mat.SetColor("_Color_Skin", colorSkin);
    // The stubble gets the skin's colour, so that it does not stand out.
    mat.SetColor("_Color_Stubble", colorSkin);
    mat.SetColor("_Color_Scar", colorScar);
}

void CharacterScreenShot::ChangeHairStyle(int step) {
    // The shorter of the two lists sets the limit, so the index is valid for both.
    const size_t count = std::min(allGender->all_Hair.size(), CO::HAIR_STYLE_ARRAY.size());
    hairStyleIndex = TurnOver(hairStyleIndex + step, count);
    SetSceneObjectListVisible(allGender->all_Hair, CO::HAIR_STYLE_ARRAY[hairStyleIndex]);
    Announce(CO::HAIR_STYLE_ARRAY[hairStyleIndex], hairStyleIndex, count);
}

// Each root is flipped from its own state, on the hidden body as well, so roots that start out
// unequal stay unequal.
void CharacterScreenShot::ToggleHead() const {
    for (GameObject* root :
         {characterHeadRootMale, characterEyebrowRootMale, characterHeadRootFemale, characterEyebrowRootFemale})
        root->SetActive(!root->IsActiveSelf());
}

}  // namespace zorvi
