/*
 * Joins the parts of the character sheet and sends the player's choice of a slot on to the item
 * list or the skill tree. Clicks arrive through the onChoose listeners of the two slot components;
 * the chooser then opens with an action that refreshes the sheet when it closes. The skill page in
 * the character's shortcut manager is shared with the caller of ShowDialog, so it is kept on
 * opening and put back in OnClose.
 */
#include "ui/dialogs/character_sheet/character_dialog_manager.h"

namespace zorvi {

void CharacterDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, itemListDialogManager, skillTreeDialogManager);
    BIND(fields, characterFigure, characterLight, buttonClose, equipmentSlots, shortcutSlots, statusValues);
}

void CharacterDialogManager::ShowDialog(SkillShortcutPagePos skillShortcutPagePos, Action actionClose,
                                        bool isUseCharacterLight) {
    // Kept before Open, as OnOpen calls InitSkillShortcutPagePos on the same shortcut manager.
    oldSkillShortcutPagePos = skillShortcutPagePos;
    characterLight->SetActive(isUseCharacterLight);
    Open(std::move(actionClose));
}

void CharacterDialogManager::AttachEvent() {
    AttachCloseButton();
    equipmentSlots->onChoose.Add([this](ItemGenreType genre) { OnClickButtonChangeEquip(genre); });
    shortcutSlots->onChoose.Add([this](ShortcutType type, int index) { OnClickButtonChangeShortcut(type, index); });
}

void CharacterDialogManager::OnOpen() {
    PlayerCharacter().ShortcutManager.InitSkillShortcutPagePos(false);
    characterFigure->Show(PlayerCharacter());
    Refresh();
}

void CharacterDialogManager::OnClose() {
    PlayerCharacter().ShortcutManager.SkillShortcutPagePos = oldSkillShortcutPagePos;
}

void CharacterDialogManager::Refresh() {
    equipmentSlots->Show(PlayerCharacter().EquipManager);
    shortcutSlots->Refresh();
    // The character is looked up again on each run rather than captured, because the selected slot
    // can be replaced.
    RefreshEverySecond([this] { statusValues->Show(*PlayerCharacter().StatusManager); });
}

void CharacterDialogManager::OnClickButtonChangeEquip(ItemGenreType genre) {
    itemListDialogManager->ShowDialog(ItemDialogMode::OwnEquipList, MakeWayForChooser(), genre);
}

// The index is the slot's place in its row, and tells the chooser which shortcut to fill.
void CharacterDialogManager::OnClickButtonChangeShortcut(ShortcutType type, int index) {
    if (type == ShortcutType::Skill)
        skillTreeDialogManager->ShowDialog(SkillDialogMode::SelectShortcut, MakeWayForChooser(), index);
    else
        itemListDialogManager->ShowDialog(ItemDialogMode::OwnItemListSelectShortcut, MakeWayForChooser(),
                                          ItemType::General, index);
}

// Called as an argument of ShowDialog, so the figure and the close button are hidden before the
// chooser opens. Clearing useItem keeps an earlier handler or item from carrying over.
DialogManager::Action CharacterDialogManager::MakeWayForChooser() {
    itemListDialogManager->useItem = nullptr;
    characterFigure->SetVisible(false);
    buttonClose->SetActive(false);
    return [this] { OnCloseSelectShortcutDialog(); };
}

void CharacterDialogManager::OnCloseSelectShortcutDialog() {
    Refresh();
    characterFigure->SetVisible(true);
    buttonClose->SetActive(true);
}

}  // namespace zorvi
