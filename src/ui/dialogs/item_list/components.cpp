/*
 * Adds the item list dialog, its panels and the parts that work on items to a ComponentRegistry; a
 * new component of this dialog belongs in one of these calls.
 */
#include "ui/dialogs/item_list/components.h"

#include "ui/dialogs/item_list/element_changer.h"
#include "ui/dialogs/item_list/item_list_dialog_manager.h"
#include "ui/dialogs/item_list/item_refiner.h"
#include "ui/dialogs/item_list/item_trade.h"
#include "ui/dialogs/item_list/own_item_actions.h"

namespace zorvi {

void RegisterItemListComponents(ComponentRegistry& registry) {
    registry
        .Add<ItemListDialogManager, ItemBrowser, GenreTabs, ItemGrid, ItemDescriptionPanel, SelectionConfirmPanel>();
    registry.Add<OwnItemActions, ItemTrade, BlacksmithWork, ItemRefiner, ElementChanger>();
}

}  // namespace zorvi
