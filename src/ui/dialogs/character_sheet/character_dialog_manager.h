#pragma once

#include "ui/common/character_figure.h"
#include "ui/dialogs/character_sheet/equipment_slots.h"
#include "ui/dialogs/character_sheet/shortcut_slots.h"
#include "ui/dialogs/character_sheet/status_values.h"
#include "ui/dialogs/growth/skill_tree_dialog_manager.h"
#include "ui/dialogs/item_list/item_list_dialog_manager.h"

namespace zorvi {

/// The character sheet: the hero's figure with its equipment, its shortcut slots and its status values.
/// What goes into a slot is chosen in the item list or the skill tree, which it opens over itself.
class CharacterDialogManager : public DialogManager {
public:
    void Describe(Fields& fields) override;

    /// `skillShortcutPagePos` is the page that the HUD shows, and shows again once the sheet has closed.
    void ShowDialog(SkillShortcutPagePos skillShortcutPagePos, Action actionClose, bool isUseCharacterLight);

private:
    void AttachEvent() override;
    void OnOpen() override;
    void OnClose() override;
    void Refresh();

    void OnClickButtonChangeEquip(ItemGenreType genre);
    void OnClickButtonChangeShortcut(ShortcutType type, int index);
    /// Puts the figure and the close button away for a chooser, and answers what is to be done when that closes.
    Action MakeWayForChooser();
    void OnCloseSelectShortcutDialog();

    Ref<ItemListDialogManager> itemListDialogManager;
    Ref<SkillTreeDialogManager> skillTreeDialogManager;
    Ref<CharacterFigure> characterFigure;
    Ref<GameObject> characterLight, buttonClose;
    Ref<EquipmentSlots> equipmentSlots;
    Ref<ShortcutSlots> shortcutSlots;
    Ref<StatusValues> statusValues;
    SkillShortcutPagePos oldSkillShortcutPagePos = SkillShortcutPagePos::First;
};

}  // namespace zorvi
