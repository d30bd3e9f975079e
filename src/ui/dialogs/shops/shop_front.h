#pragma once

#include "ui/dialogs/item_list/item_list_dialog_manager.h"
#include "ui/effects/message_manager.h"

namespace zorvi {

/// A full-screen shop with a keeper who talks. It handles no items itself, but opens the item list over itself.
class ShopFront : public DialogManager {
public:
    void Describe(Fields& fields) override;
    void ShowDialog();

protected:
    explicit ShopFront(KEY welcome) : welcome(welcome) {}

    /// Makes `button` open the item list. When that closes, the keeper says what `partingLine` then answers.
    void Offer(Button& button, ItemDialogMode mode, ItemType itemType, std::function<KEY()> partingLine);

    Ref<ItemListDialogManager> itemListDialogManager;

private:
    void AdjustSceneObjectByNotch() override;
    void SetUp() override { AttachCloseButton(); }
    void Say(KEY line);

    KEY welcome;
    Ref<MessageManager> messageManager;
};

}  // namespace zorvi
