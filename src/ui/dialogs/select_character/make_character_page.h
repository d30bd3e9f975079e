#pragma once

#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/scroll_view.h"
#include "ui/common/character_figure.h"
#include "ui/dialogs/dialog_manager.h"

namespace zorvi {

/// The page on which a new character gets its looks and its name. It works on a copy of the empty slot.
class MakeCharacterPage : public ScreenBehaviour {
public:
    /// Runs once the slot holds the new character and is saved.
    std::function<void()> onMade;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    /// Starts afresh from the selected slot.
    void OnEnable() override;
    void OnDisable() override;

private:
    using Buttons = std::vector<Ref<Button>>;

    template <class Value>
    void Choose(Value PlayerProfile::*look, Value value);
    void RefreshContents();
    void RefreshHairStyles();
    void OnClickButtonMakeCharacter();

    Ref<CharacterFigure> characterFigure;
    Ref<Button> buttonGenderMan, buttonGenderWoman, buttonMakeCharacter;
    Buttons buttonHairColor, buttonSkinColor, buttonHairStyle;
    Ref<ScrollView> hairStyleList;
    Ref<InputField> inputFieldNewCharacterName;
    std::shared_ptr<zorvi::PlayerCharacter> newPlayerCharacter;
};

}  // namespace zorvi
