/*
 * Splits the inventory or the shop's stock into one list per genre, shows one of these in the grid
 * and keeps track of the displayed item. Open fills the lists and shows a genre; taps in the grid
 * arrive in Select, which updates the selection, the grid and the panel in turn. The genre lists
 * do not follow the inventory by themselves, so whoever adds or removes an item has to change both
 * and then call Commit.
 */
#include "ui/dialogs/item_list/item_browser.h"

#include "ui/common/player_info_area_manager.h"

namespace zorvi {

void ItemBrowser::Describe(Fields& fields) {
    BIND(fields, genreTabs, itemGrid, selectItemDescriptionArea, buttonItemSort, textHint);
}

void ItemBrowser::OnCreate() {
    // The index counts within the shown genre's list, not within the grid. The two differ once
    // RefreshItemList has left items out.
    itemGrid->dress = [this](ItemIcon& icon, int index) { Dress(icon, ShownList().ListItem[index]); };
    itemGrid->onTap = [this](int index) { Select(index); };
    buttonItemSort->onClick.Add([this] { NextSort(); });
    genreTabs->onChoose.Add([this](ItemGenreType genre) {
        if (genre != shownGenre) ShowGenre(genre);
    });
}

void ItemBrowser::Open(ItemDialogMode mode, ItemGenreType genre) {
    CurrentItemDialogMode = mode;
    FillGenreLists();
    genreTabs->Offer(CurrentItemDialogMode, genre);
    ShowGenre(genre);
}

void ItemBrowser::InitSelectItemInfomation(ItemPtr item) {
    displayed = std::move(item);
    selectItemDescriptionArea->Show(displayed.get());
    textHint->Object().SetActive(!displayed);
    if (displayed) onDisplay(*displayed);
}

// The pointer is taken by value, which keeps the item alive while the lists below let go of it.
void ItemBrowser::RemoveItemFromOwnItemList(ItemPtr item, bool isRemoveAll) {
    // Only a stack of two or more loses a single piece: a count of 3 becomes 2 and the entry
    // stays. With a count of 1, for equipment or with isRemoveAll, the whole entry goes.
    if (!isRemoveAll && !item->IsEquipment() && item->Count > 1) {
        --item->Count;
        return;
    }
    zorvi::PlayerCharacter& hero = PlayerCharacter();
    if (hero.EquipManager.IsEquiped(item)) hero.EquipManager.RemoveEquip(item);
    hero.ShortcutManager.RemoveItemShortcut(*item);
    hero.ItemManager.RemoveItem(*item);
    ShownList().RemoveItem(*item);
    if (item == displayed) InitSelectItemInfomation(nullptr);
}

void ItemBrowser::Commit() {
    // Displays the same item again, so that the panel and, through onDisplay, the captions and
    // prices of the parts follow its new values.
    InitSelectItemInfomation(displayed);
    RefreshItemList();
    SaveAndRefreshScreenPlayerAndCharacterInfo();
}

void ItemBrowser::SaveAndRefreshScreenPlayerAndCharacterInfo() {
    SaveIfInTown();
    PlayerInfoAreaManager::RefreshIn(GetWorld());
}

void ItemBrowser::FillGenreLists() {
    const MasterData& masters = Game().Masters();
    const ItemManager& source =
        CurrentItemDialogMode == ItemDialogMode::ShopBuy ? masters.ShopItemList : PlayerCharacter().ItemManager;
    genreLists.clear();
    while (genreLists.size() < ITEM_GENRE_COUNT) genreLists.push_back(masters.NewItemList());
    for (const ItemPtr& item : source.ListItem) genreLists[static_cast<size_t>(GenreOf(*item))].ListItem.Append(item);
    for (ItemManager& list : genreLists) list.FirstSort();
}

void ItemBrowser::ShowGenre(ItemGenreType genre) {
    shownGenre = genre;
    // The selection flag sits on the items themselves, which outlive the genre lists, so an
    // earlier selection has to be cleared here.
    ShownList().SetIsSelectAllItem(false);
    genreTabs->Highlight(genre);
    InitSelectItemInfomation(nullptr);
    itemGrid->ScrollToTop();
    RefreshItemList();
}

void ItemBrowser::RefreshItemList() {
    const ItemList& items = ShownList().ListItem;
    std::vector<int> indices;
    for (int index = 0; index < items.Count(); ++index)
        if (!IsChoosingShortcut() || items[index]->CanRegistShortcut()) indices.push_back(index);
    textHint->SetText(Texts().Get(indices.empty() ? "MSG_ITEM_LIST_EMPTY" : "MSG_ITEM_LIST_HINT"));
    buttonItemSort->Caption().SetText(ShownList().SortName());
    itemGrid->Show(std::move(indices));
}

void ItemBrowser::Dress(ItemIcon& icon, const ItemPtr& item) const {
    const zorvi::PlayerCharacter& hero = PlayerCharacter();
    const bool isOwned = CurrentItemDialogMode != ItemDialogMode::ShopBuy;
    isOwned ? icon.Show(*item, item->Count) : icon.Show(*item);
    icon.SetMarks({
        .isSelected = item->IsSelect,
        .isEquipped = isOwned && hero.EquipManager.IsEquiped(item),
        .isLocked = item->IsLock,
        .isInShortcut = IsChoosingShortcut() && hero.ShortcutManager.IsUseItem(item.get(), targetItemShortcutPos),
        .isNew = !item->IsConfirmed,
    });
}

void ItemBrowser::Select(int index) {
    ItemManager& list = ShownList();
    const ItemPtr item = list.ListItem[index];
    // Clearing comes before the flag is read in the next line. In single selection a tap on the
    // selected item therefore leaves it selected, while in multiple selection it toggles.
    if (!AllowsMultipleSelection(CurrentItemDialogMode)) list.SetIsSelectAllItem(false);
    list.SetIsSelectItem(index, !item->IsSelect);
    // Saves only at the first tap on a new item; later taps find the flag already set.
    if (!std::exchange(item->IsConfirmed, true)) SaveAndRefreshScreenPlayerAndCharacterInfo();
    RefreshItemList();
    onTapIcon();
    InitSelectItemInfomation(item);
}

void ItemBrowser::NextSort() {
    ShownList().NextSort();
    RefreshItemList();
}

}  // namespace zorvi
