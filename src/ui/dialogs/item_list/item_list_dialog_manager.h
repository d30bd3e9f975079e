#pragma once

#include "ui/common/player_info_area_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/item_list/item_dialog_mode.h"

namespace zorvi {

class BlacksmithWork;
class ItemBrowser;
class ItemRefiner;
class OwnItemActions;

/// The one dialog in which items are seen and handled: the bag, the choosers of the character sheet, the shop's
/// lists and the blacksmith's. This front opens it in a mode; the work is done by the parts beside it.
class ItemListDialogManager : public DialogManager {
public:
    using UseItem = std::function<void(const ItemBase&)>;

    void Describe(Fields& fields) override;

    void ShowDialog(ItemDialogMode mode, Action actionClose, ItemGenreType genre);
    void ShowDialog(ItemDialogMode mode, Action actionClose, ItemType itemType,
                    ItemProtectorType itemProtectorType = ItemProtectorType::Helmet);
    /// To fill that item shortcut slot.
    void ShowDialog(ItemDialogMode mode, Action actionClose, ItemType itemType, ItemShortcutPos itemShortcutPos);

    /// The refinings and element changes of the latest opening, and how the last one went.
    int RefiningCount() const;
    bool IsLastRefiningResultSuccess() const;

    /// Hears of each consumable whose use button is pressed. In the town nothing has been used up.
    UseItem useItem;

private:
    void AdjustSceneObjectByNotch() override;
    void AttachEvent() override;
    void OnOpen() override { playerInfoArea->LiftOver(canvasDialog); }
    void OnClose() override { playerInfoArea->LiftOver(nullptr); }
    void ShowControlsOf(ItemDialogMode mode);
    std::string Title(ItemDialogMode mode) const;

    Ref<PlayerInfoAreaManager> playerInfoArea;
    Ref<ItemBrowser> browser;
    Ref<OwnItemActions> ownItemActions;
    Ref<BlacksmithWork> blacksmithWork;
    Ref<ItemRefiner> refiner;
    Ref<Text> textDialogTitle;
    Ref<GameObject> ownItemButtonArea, shopItemBuyButtonArea, shopItemSellButtonArea, refiningButtonArea,
        changeElementButtonArea;
    Ref<GameObject> dialogConfirmSelectItemProcess;
    Ref<GameObject> buttonItemThrowAway, buttonThrowAwayAllSelectItem, buttonSellAllSelectItem;
};

}  // namespace zorvi
