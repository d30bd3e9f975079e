/*
 * Opens the item dialog in a given mode and connects it with the parts that do the work. The
 * shorter forms of ShowDialog turn an item type into a genre and end in the first one, which
 * clears what an earlier opening left, shows the controls of the mode, has the browser fill its
 * lists and opens the dialog last. Afterwards it only passes on the use of items and reports how
 * the blacksmith's work went.
 */
#include "ui/dialogs/item_list/item_list_dialog_manager.h"

#include "foundation/co.h"
#include "ui/common/safe_area.h"
#include "ui/dialogs/item_list/item_refiner.h"
#include "ui/dialogs/item_list/own_item_actions.h"

namespace zorvi {

using enum ItemDialogMode;

void ItemListDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    browser = fields.Resolve<ItemBrowser>(".");
    ownItemActions = fields.Resolve<OwnItemActions>(".");
    blacksmithWork = fields.Resolve<BlacksmithWork>(".");
    refiner = fields.Resolve<ItemRefiner>(".");
    BIND(fields, playerInfoArea, textDialogTitle, ownItemButtonArea, shopItemBuyButtonArea, shopItemSellButtonArea);
    BIND(fields, refiningButtonArea, changeElementButtonArea, dialogConfirmSelectItemProcess);
    BIND(fields, buttonItemThrowAway, buttonThrowAwayAllSelectItem, buttonSellAllSelectItem);
}

void ItemListDialogManager::ShowDialog(ItemDialogMode mode, Action actionClose, ItemGenreType genre) {
    blacksmithWork->Reset();
    // A broken item still on offer from an earlier opening is given up here. Its remembered
    // positions would not fit the lists that the browser is about to build anew.
    refiner->CloseRepairPanel();
    dialogConfirmSelectItemProcess->SetActive(false);
    textDialogTitle->SetText(Title(mode));
    ShowControlsOf(mode);
    browser->Open(mode, genre);
    Open(std::move(actionClose));
}

void ItemListDialogManager::ShowDialog(ItemDialogMode mode, Action actionClose, ItemType itemType,
                                       ItemProtectorType itemProtectorType) {
    ShowDialog(mode, std::move(actionClose), GenreOf(itemType, itemProtectorType));
}

void ItemListDialogManager::ShowDialog(ItemDialogMode mode, Action actionClose, ItemType itemType,
                                       ItemShortcutPos itemShortcutPos) {
    // Must be set before the dialog is shown: the browser dresses the icons while opening, and
    // their shortcut marks depend on this slot.
    browser->targetItemShortcutPos = itemShortcutPos;
    // Goes through the form with a protector type, whose default Helmet counts only if the item
    // type is a protector.
    ShowDialog(mode, std::move(actionClose), itemType);
}

int ItemListDialogManager::RefiningCount() const {
    return blacksmithWork->RefiningCount;
}

bool ItemListDialogManager::IsLastRefiningResultSuccess() const {
    return blacksmithWork->IsLastRefiningResultSuccess;
}

void ItemListDialogManager::AdjustSceneObjectByNotch() {
    ShrinkToSafeArea(*canvasDialog, "ImageDialog");
}

void ItemListDialogManager::AttachEvent() {
    AttachCloseButton();
    ownItemActions->onUse.Add([this](const ItemBase& item) {
        // Looked up at each use, so the callback may be set or replaced after this listener has
        // been added, or left empty.
        if (useItem) useItem(item);
    });
}

void ItemListDialogManager::ShowControlsOf(ItemDialogMode mode) {
    // Also shown while selling, since OffersOwnItemButtons holds for every mode with multiple
    // selection.
    ownItemButtonArea->SetActive(OffersOwnItemButtons(mode));
    buttonItemThrowAway->SetActive(OffersThrowAway(mode));
    buttonThrowAwayAllSelectItem->SetActive(OffersThrowAway(mode));
    shopItemBuyButtonArea->SetActive(mode == ShopBuy);
    shopItemSellButtonArea->SetActive(mode == ShopSell);
    buttonSellAllSelectItem->SetActive(mode == ShopSell);
    refiningButtonArea->SetActive(mode == BlacksmithRefine);
    changeElementButtonArea->SetActive(mode == BlacksmithChangeElement);
}

std::string ItemListDialogManager::Title(ItemDialogMode mode) const {
    if (mode == ShopBuy) return Texts().Get(KEY::MSG_TEMPLATE_ITEM_DIALOG_TITLE_ITEM_SHOP);
    // After ShopBuy, only the two blacksmith modes lack the buttons for own items. ShopSell has
    // them and so gets the title with the hero's name.
    if (!OffersOwnItemButtons(mode)) return Texts().Get(KEY::MSG_TEMPLATE_ITEM_DIALOG_TITLE_BLACKSMITH);
    return Texts().Format(KEY::MSG_TEMPLATE_ITEM_DIALOG_TITLE_PLAYER_ITEM,
                          {{CO::MSG_REPLACE_KEY_STRING, PlayerCharacter().CharacterName}});
}

}  // namespace zorvi
