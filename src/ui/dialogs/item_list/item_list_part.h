#pragma once

#include "ui/dialogs/item_list/item_browser.h"

namespace zorvi {

/// A group of the item list's buttons, with what they do to the displayed item.
class ItemListPart : public ScreenBehaviour {
public:
    /// Overrides call this too.
    void Describe(Fields& fields) override;
    void OnCreate() final;

protected:
    virtual void AttachEvent() = 0;
    /// Brings its captions and prices in line with the item that has been put into the description panel.
    virtual void Show(const ItemBase& item) = 0;

    /// Runs `handler` with the displayed item at each click, unless there is none.
    void OnClick(Button& button, std::function<void(ItemPtr)> handler);

    /// Tells the player when the item is locked against selling and throwing away.
    bool IsUnlocked(const ItemBase& item);
    /// A message that names the item.
    std::string About(KEY message, const ItemBase& item) const;

    ItemManager& OwnItemList() const { return PlayerCharacter().ItemManager; }

    Ref<ItemBrowser> browser;
};

/// Writes the price of a "Prefabs/Dialogs/ItemList/PriceButton".
void SetCost(Button& button, int64_t cost);

}  // namespace zorvi
