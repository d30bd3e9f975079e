#pragma once

#include "ui/dialogs/item_list/item_list_part.h"
#include "ui/dialogs/item_list/selection_confirm_panel.h"

namespace zorvi {

/// What a player does with owned items: use, equip, put into a shortcut slot, lock and throw away.
class OwnItemActions : public ItemListPart {
public:
    void Describe(Fields& fields) override;

    /// The use button was pressed on a consumable: in a dungeon, after a piece has been used.
    Listeners<const ItemBase&> onUse;

private:
    void AttachEvent() override;
    void Show(const ItemBase& item) override;
    KEY UseCaption(const ItemBase& item) const;

    void Use(const ItemPtr& item);
    void ToggleEquipped(const ItemPtr& item);
    bool Consume(const ItemBase& item);
    void ToggleLock(ItemBase& item);
    void ThrowAway(const ItemPtr& item);
    void ThrowAwaySelected();

    Ref<Button> buttonItemUse, buttonItemLock, buttonItemThrowAway, buttonThrowAwayAllSelectItem;
    Ref<Image> imageLock;
    Ref<SelectionConfirmPanel> dialogConfirmSelectItemProcess;
};

}  // namespace zorvi
