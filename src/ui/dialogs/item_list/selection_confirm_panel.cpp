/*
 * Puts a selection before the player and runs the caller's process on it if they agree. Confirm
 * collects the selected items into `execute`, fills the grid and shows the panel. The execute
 * button hides the panel and then runs that stored call, while cancel only hides it.
 */
#include "ui/dialogs/item_list/selection_confirm_panel.h"

namespace zorvi {

void SelectionConfirmPanel::Describe(Fields& fields) {
    BIND(fields, buttonExecuteSelectItemProcess, buttonCancelSelectItemProcess);
    BIND(fields, textConfirmSelectItemProcessContents, selectItemGrid);
}

void SelectionConfirmPanel::OnCreate() {
    buttonCancelSelectItemProcess->onClick.Add([this] { Hide(); });
    buttonExecuteSelectItemProcess->onClick.Add([this] {
        Hide();
        execute();
    });
}

void SelectionConfirmPanel::Confirm(KEY question, const ItemManager& list, Process onYes) {
    if (list.IsSelectedItemContainLocked()) return Tell(KEY::MSG_TEMPLATE_CANCEL_PROCESS_CONTAIN_LOCKED_ITEM);

    // These are positions in the full list, as dress looks the items up there: with entries 1 and
    // 4 selected, the grid gets {1, 4}, not {0, 1}.
    std::vector<int> indices;
    std::vector<ItemPtr> selected;
    for (int index = 0; index < list.ListItem.Count(); ++index) {
        if (!list.ListItem[index]->IsSelect) continue;
        indices.push_back(index);
        selected.push_back(list.ListItem[index]);
    }
    // The selection is captured by value, because it is needed after this method has returned.
    execute = [selected, onYes] { onYes(selected); };

    textConfirmSelectItemProcessContents->SetText(Texts().Get(question));
    selectItemGrid->dress = [this, items = list.ListItem](ItemIcon& icon, int index) {
        icon.Show(*items[index], items[index]->Count);
        icon.SetMarks({.isEquipped = PlayerCharacter().EquipManager.IsEquiped(items[index])});
    };
    selectItemGrid->ScrollToTop();
    selectItemGrid->Show(std::move(indices));
    Object().SetActive(true);
}

}  // namespace zorvi
