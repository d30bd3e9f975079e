#pragma once

#include "ui/dialogs/item_list/genre_tabs.h"
#include "ui/dialogs/item_list/item_description_panel.h"
#include "ui/dialogs/item_list/item_grid.h"

namespace zorvi {

/// What the item list shows: the items of one genre, which of them are selected, and the one that is described.
/// The genre lists share their items with the inventory or the shop, and are filled once for each opening.
class ItemBrowser : public ScreenBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Open(ItemDialogMode mode, ItemGenreType genre);
    bool IsChoosingShortcut() const { return CurrentItemDialogMode == ItemDialogMode::OwnItemListSelectShortcut; }
    ItemManager& ShownList() { return genreLists.at(static_cast<size_t>(shownGenre)); }

    /// The item in the description panel, which its buttons act on whether or not it is selected. May be null.
    const ItemPtr& Displayed() const { return displayed; }
    /// Null hides the panel.
    void InitSelectItemInfomation(ItemPtr item);

    /// Takes one piece or the whole entry away. An entry that goes also leaves the hero and its shortcut slots.
    void RemoveItemFromOwnItemList(ItemPtr item, bool isRemoveAll);

    /// Every change ends with this. It saves in the town, and brings what is on screen up to date.
    void Commit();

    /// The panel has been filled with this item.
    Listeners<const ItemBase&> onDisplay;
    /// An icon was tapped; its item is displayed next.
    Listeners<> onTapIcon;
    /// The slot being filled in the mode OwnItemListSelectShortcut.
    ItemShortcutPos targetItemShortcutPos = 0;

private:
    void FillGenreLists();
    void ShowGenre(ItemGenreType genre);
    void RefreshItemList();
    void SaveAndRefreshScreenPlayerAndCharacterInfo();
    void Dress(ItemIcon& icon, const ItemPtr& item) const;
    void Select(int index);
    void NextSort();

    Ref<GenreTabs> genreTabs;
    Ref<ItemGrid> itemGrid;
    Ref<ItemDescriptionPanel> selectItemDescriptionArea;
    Ref<Button> buttonItemSort;
    Ref<Text> textHint;

    ItemDialogMode CurrentItemDialogMode = ItemDialogMode::OwnItemList;
    ItemGenreType shownGenre = ItemGenreType::General;
    std::vector<ItemManager> genreLists;
    ItemPtr displayed;
};

}  // namespace zorvi
