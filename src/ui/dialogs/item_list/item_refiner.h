#pragma once

#include "ui/dialogs/item_list/blacksmith_work.h"
#include "ui/dialogs/item_list/item_list_part.h"

namespace zorvi {

/// Refining, and the paid repair of what broke. The outcome is saved before the hammer falls, so that quitting
/// during the effect changes nothing.
class ItemRefiner : public ItemListPart {
public:
    void Describe(Fields& fields) override;

    /// Gives up the item of the last failure, if there is one.
    void CloseRepairPanel();

private:
    /// The item of the last failure, and where it was.
    struct BrokenItem {
        ItemPtr item;
        int indexOnOwnItemList = 0;
        int indexOnShownList = 0;
        bool wasEquipped = false;
    };

    void AttachEvent() override;
    void Show(const ItemBase& item) override;

    void AskToRefine(const ItemPtr& item);
    void Refine(const ItemPtr& item);
    void Break(const ItemPtr& item, bool wasEquipped);
    void OfferRepair();
    void Repair();

    Ref<BlacksmithWork> work;
    Ref<Button> buttonRefining, buttonUndoRefiningFail, buttonCloseUndoRefiningFailConfirmDialog;
    Ref<Text> textSuccessRate;
    Ref<GameObject> dialogConfirmUndoRefiningFail;
    Ref<ItemIcon> brokenItemIcon;
    BrokenItem refiningFail;
};

}  // namespace zorvi
