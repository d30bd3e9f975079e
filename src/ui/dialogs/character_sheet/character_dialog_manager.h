#pragma once

#include "ui/dialogs/item_list/item_list_dialog_manager.h"

namespace zorvi {

/// The character sheet: the hero's figure with its equipment, its shortcut slots and its status values.
class CharacterDialogManager : public DialogManager {
public:
    /// `skillShortcutPagePos` is the page that the HUD shows, and shows again once the sheet has closed.
    void ShowDialog(SkillShortcutPagePos skillShortcutPagePos, Action actionClose, bool isUseCharacterLight);
};

}  // namespace zorvi
