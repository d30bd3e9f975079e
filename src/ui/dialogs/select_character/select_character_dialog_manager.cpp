/*
 * Lets the player pick a character slot, set its difficulty, delete its character or set out with
 * it. The slot manager owns the selection, and the widgets are redrawn from it rather than tracked
 * separately. Opening, selecting, making and deleting all end in ShowPage, which switches between
 * the two pages and refreshes the figure, the difficulty buttons and the frames. IsSelected is
 * true only if the slot holds a character, which is why picking an empty one leads to the making
 * page.
 */
#include "ui/dialogs/select_character/select_character_dialog_manager.h"

#include "engine/core/enum_names.h"
#include "ui/common/choice_colors.h"

namespace zorvi {

void SelectCharacterDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, dialogSelectCharacter, dialogMakeCharacter, difficultyHelpDialogManager);
    BIND(fields, selectedFigure, imageSelectCharacterName, textSelectCharacterName, noSelection);
    BIND(fields, characterFrame, buttonSelectCharacter, buttonRemoveCharacter, buttonLogin, buttonHelp);
    BIND(fields, buttonCloseCharacterSelectDialog, buttonCloseCharacterMakeDialog);
    // The difficulty's value is its index in the array, and the click handler casts the index
    // back. The enumerators must therefore run from 0 to DIFFICULTY_COUNT - 1 without gaps.
    for (const Difficulty difficulty : EnumValues<Difficulty>())
        fields.Bind(fmt::format("buttonDifficulty{}", EnumName(difficulty)),
                    buttonDifficulty[static_cast<int>(difficulty)]);
}

void SelectCharacterDialogManager::AttachEvent() {
    OnEachClick(buttonSelectCharacter, [this](int index) { OnClickButtonSelectCharacter(index); });
    OnEachClick(buttonDifficulty, [this](int index) { OnClickButtonDifficulty(static_cast<Difficulty>(index)); });
    buttonRemoveCharacter->onClick.Add([this] { OnClickButtonRemoveCharacter(); });
    buttonHelp->onClick.Add([this] { OnClickButtonHelp(); });
    buttonLogin->onClick.Add([this] { OnClickButtonLogin(); });
    buttonCloseCharacterSelectDialog->onClick.Add([this] { CloseDialog(); });
    buttonCloseCharacterMakeDialog->onClick.Add([this] { ShowPage(SelectCharacterDialogType::Select); });
    dialogMakeCharacter->onMade = [this] { ShowPage(SelectCharacterDialogType::Select); };
}

void SelectCharacterDialogManager::ShowDialog(Action actLogin) {
    actionLogin = std::move(actLogin);
    Open();
}

// Activating the making page lets it clone the selected slot, so the slot has to be selected
// before this call.
void SelectCharacterDialogManager::ShowPage(SelectCharacterDialogType page) {
    dialogMakeCharacter->Object().SetActive(page == SelectCharacterDialogType::Make);
    dialogSelectCharacter->SetActive(page == SelectCharacterDialogType::Select);
    RefreshSelectedCharacter();
    RefreshDifficultyButtons();
    RefreshFrames();
}

void SelectCharacterDialogManager::RefreshSelectedCharacter() {
    const bool isSelected = Slots().IsSelected();
    // The figure is cleared before the early return, so that an empty slot does not keep showing
    // the previous character.
    selectedFigure->Clear();
    imageSelectCharacterName->SetActive(isSelected);
    buttonRemoveCharacter->interactable = isSelected;
    noSelection->SetActive(!isSelected);
    if (!isSelected) return;
    selectedFigure->Show(*PlayerCharacter().Clone());
    textSelectCharacterName->SetText(PlayerCharacter().CharacterName);
}

void SelectCharacterDialogManager::RefreshDifficultyButtons() {
    // No button has the index -1, so without a character no difficulty is highlighted.
    const int chosen = Slots().IsSelected() ? static_cast<int>(PlayerCharacter().SelectDifficulty) : -1;
    for (int index = 0; index < DIFFICULTY_COUNT; ++index)
        buttonDifficulty[index]->Face().color = ChoiceColor(index == chosen);
}

void SelectCharacterDialogManager::RefreshFrames() {
    for (int index = 0; index < std::ssize(characterFrame); ++index) {
        CharacterFrameManager& frame = *characterFrame[index];
        // There must be a slot for each frame, since at throws for an index beyond the list. A
        // frame may be left over only on the side of the slots.
        frame.RefreshCharacterFrame(*Slots().Items.at(index));
        frame.IsSelected(Slots().IsSelected() && index == Slots().SelectIndex());
    }
}

void SelectCharacterDialogManager::OnClickButtonSelectCharacter(int index) {
    // A second tap on the chosen character does nothing. An empty slot gets past this test even if
    // it was the last one tapped, so the making page can be opened for it again.
    if (Slots().IsSelected() && index == Slots().SelectIndex()) return;
    Slots().SelectPlayerCharacter(index);
    ShowPage(Slots().IsSelected() ? SelectCharacterDialogType::Select : SelectCharacterDialogType::Make);
}

void SelectCharacterDialogManager::OnClickButtonDifficulty(Difficulty difficulty) {
    if (!Slots().IsSelected()) return Tell(KEY::MSG_ERROR_NOT_SELECT_CHARACTER);
    PlayerCharacter().SelectDifficulty = difficulty;
    RefreshDifficultyButtons();
}

void SelectCharacterDialogManager::OnClickButtonRemoveCharacter() {
    // The second question is asked from within the first one's action, so the deletion takes two
    // confirmations in a row.
    Ask(KEY::MSG_CONFIRM_DELETE_CHARACTER_1,
        [this] { Ask(KEY::MSG_CONFIRM_DELETE_CHARACTER_2, [this] { RemoveCharacter(); }); });
}

void SelectCharacterDialogManager::RemoveCharacter() {
    Game().DeleteCurrentPlayerCharacter();
    ShowPage(SelectCharacterDialogType::Select);
}

void SelectCharacterDialogManager::OnClickButtonHelp() {
    // The figure is hidden rather than cleared, so closing the help can bring it back without
    // building it again.
    selectedFigure->SetVisible(false);
    difficultyHelpDialogManager->ShowDialog([this] { selectedFigure->SetVisible(true); });
}

void SelectCharacterDialogManager::OnClickButtonLogin() {
    if (!Slots().IsSelected()) return Tell(KEY::MSG_ERROR_NOT_SELECT_CHARACTER);
    selectedFigure->Clear();
    actionLogin();
}

}  // namespace zorvi
