#pragma once

#include "ui/common/character_frame_manager.h"
#include "ui/dialogs/help/difficulty_help_dialog_manager.h"
#include "ui/dialogs/select_character/make_character_page.h"

namespace zorvi {

enum class SelectCharacterDialogType { Select, Make };

/// The three slots: picking a character and its difficulty, deleting one, and the way to the page that makes one.
class SelectCharacterDialogManager : public DialogManager {
public:
    void Describe(Fields& fields) override;

    /// The action runs when the player sets out with the selected character. The dialog stays open.
    void ShowDialog(Action actLogin);

private:
    void AttachEvent() override;
    void OnOpen() override { ShowPage(SelectCharacterDialogType::Select); }

    void ShowPage(SelectCharacterDialogType page);
    void RefreshSelectedCharacter();
    void RefreshDifficultyButtons();
    void RefreshFrames();

    void OnClickButtonSelectCharacter(int index);
    void OnClickButtonDifficulty(Difficulty difficulty);
    void OnClickButtonRemoveCharacter();
    void RemoveCharacter();
    void OnClickButtonHelp();
    void OnClickButtonLogin();
    PlayerCharacterManager& Slots() const { return Game().PlayerCharacterManager(); }

    Ref<GameObject> dialogSelectCharacter;
    Ref<MakeCharacterPage> dialogMakeCharacter;
    Ref<DifficultyHelpDialogManager> difficultyHelpDialogManager;
    Ref<CharacterFigure> selectedFigure;
    Ref<GameObject> imageSelectCharacterName, noSelection;
    Ref<Text> textSelectCharacterName;
    std::vector<Ref<CharacterFrameManager>> characterFrame;
    std::vector<Ref<Button>> buttonSelectCharacter;
    std::array<Ref<Button>, DIFFICULTY_COUNT> buttonDifficulty;
    Ref<Button> buttonCloseCharacterSelectDialog, buttonCloseCharacterMakeDialog;
    Ref<Button> buttonRemoveCharacter, buttonLogin, buttonHelp;
    Action actionLogin;
};

}  // namespace zorvi
