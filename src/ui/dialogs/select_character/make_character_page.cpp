/*
 * Lets the player design a character on a clone of the selected slot and writes it back only once
 * a name is accepted. Each look button changes one field of the clone through Choose, which then
 * redraws the marks, the hairstyle previews and the figure. Confirming copies the looks to the
 * slot, generates the character, saves and finally calls onMade.
 */
#include "ui/dialogs/select_character/make_character_page.h"

#include "foundation/co.h"
#include "ui/common/portrait.h"

namespace zorvi {
namespace {

void Mark(const Button& button, bool isChosen) {
    button.Object().FindChild("ImageSelect")->SetActive(isChosen);
}

// Marks the button at the chosen index and unmarks the rest, so 2 marks the third button. An index
// outside the list leaves them all unmarked.
void MarkOnly(std::span<const Ref<Button>> buttons, int chosen) {
    for (int index = 0; index < std::ssize(buttons); ++index) Mark(*buttons[index], index == chosen);
}

// The loop follows the colours, so there must be at least as many buttons as colours. Surplus
// buttons keep the tint they have.
void TintSwatches(std::span<const Ref<Button>> buttons, std::span<const uint32_t> colors) {
    for (size_t index = 0; index < colors.size(); ++index)
        buttons[index]->Object().FindChild("ImageMask/ImageIcon")->Require<Image>().color =
            Color::FromRgb(colors[index]);
}

}  // namespace

void MakeCharacterPage::Describe(Fields& fields) {
    BIND(fields, characterFigure, buttonGenderMan, buttonGenderWoman, buttonMakeCharacter, inputFieldNewCharacterName);
    BIND(fields, buttonHairColor, buttonSkinColor, buttonHairStyle, hairStyleList);
}

// The member pointer names the field to change, which lets one function serve the gender and the
// three index fields. RefreshStyle takes no argument and so relies on OnEnable having shown this
// same character.
template <class Value>
void MakeCharacterPage::Choose(Value PlayerProfile::*look, Value value) {
    *newPlayerCharacter.*look = value;
    RefreshContents();
    characterFigure->RefreshStyle();
}

void MakeCharacterPage::OnCreate() {
    TintSwatches(buttonHairColor, CO::HAIR_COLOR_ARRAY);
    TintSwatches(buttonSkinColor, CO::SKIN_COLOR_ARRAY);
    buttonGenderMan->onClick.Add([this] { Choose(&PlayerProfile::GenderType, GenderType::Male); });
    buttonGenderWoman->onClick.Add([this] { Choose(&PlayerProfile::GenderType, GenderType::Female); });
    OnEachClick(buttonHairColor, [this](int index) { Choose(&PlayerProfile::HairColorIndex, index); });
    OnEachClick(buttonSkinColor, [this](int index) { Choose(&PlayerProfile::SkinColorIndex, index); });
    OnEachClick(buttonHairStyle, [this](int index) { Choose(&PlayerProfile::HairStyleIndex, index); });
    buttonMakeCharacter->onClick.Add([this] { OnClickButtonMakeCharacter(); });
}

void MakeCharacterPage::OnEnable() {
    // A new clone on each enabling drops the choices that were left unconfirmed on an earlier
    // visit.
    newPlayerCharacter = PlayerCharacter().Clone();
    hairStyleList->ScrollToTop();
    inputFieldNewCharacterName->SetText("");
    characterFigure->Show(*newPlayerCharacter);
    RefreshContents();
}

void MakeCharacterPage::OnDisable() {
    characterFigure->Clear();
}

void MakeCharacterPage::RefreshContents() {
    Mark(*buttonGenderMan, newPlayerCharacter->GenderType == GenderType::Male);
    Mark(*buttonGenderWoman, newPlayerCharacter->GenderType == GenderType::Female);
    MarkOnly(buttonHairColor, newPlayerCharacter->HairColorIndex);
    MarkOnly(buttonSkinColor, newPlayerCharacter->SkinColorIndex);
    MarkOnly(buttonHairStyle, newPlayerCharacter->HairStyleIndex);
    RefreshHairStyles();
}

// Each button previews its own hairstyle on the current gender and colours, so the portraits are
// redrawn after every choice. The loop works on a scratch profile to leave the chosen
// HairStyleIndex untouched.
void MakeCharacterPage::RefreshHairStyles() {
    PlayerProfile looks;
    looks.AssignCharacterStyle(*newPlayerCharacter);
    for (int style = 0; style < std::ssize(buttonHairStyle); ++style) {
        looks.HairStyleIndex = style;
        buttonHairStyle[style]->Object().GetInChildren<Portrait>()->Show(looks);
    }
}

void MakeCharacterPage::OnClickButtonMakeCharacter() {
    const std::string& name = inputFieldNewCharacterName->GetText();
    const std::optional<KEY> problem = MessageBoxes::ProblemWithInput(name);
    // A missing name gets its own branch because that message has to be filled in with the caption
    // of the field. The other problems can be told by their key alone.
    if (problem == KEY::MSG_TEMPLATE_ERROR_NOT_INPUT_TEXT)
        return Tell(Texts().Format(KEY::MSG_TEMPLATE_NOT_SET_TARGET_STRING,
                                   {{CO::MSG_REPLACE_KEY_STRING, Texts().Get(KEY::MSG_CAPTION_PLAYER_NAME)}}));
    if (problem) return Tell(*problem);

    // Up to here the slot is untouched, so leaving the page or entering a bad name costs nothing.
    // The save must follow both calls to include the looks and the name. onMade has to be set by
    // then, since calling an empty std::function throws.
    PlayerCharacter().AssignCharacterStyle(*newPlayerCharacter);
    PlayerCharacter().GenerateCharacter(name);
    Game().Save(SavePoint::Slots);
    PlaySound(SoundType::Register);
    onMade();
}

}  // namespace zorvi
