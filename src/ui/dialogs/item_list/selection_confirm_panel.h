#pragma once

#include "engine/widgets/controls/button.h"
#include "ui/common/screen_behaviour.h"
#include "ui/dialogs/item_list/item_grid.h"

namespace zorvi {

/// Shows the selected items of a list once more, over the dialog, before all of them are sold or thrown away.
class SelectionConfirmPanel : public ScreenBehaviour {
public:
    using Process = std::function<void(const std::vector<ItemPtr>&)>;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Refuses with a notice when a selected item is locked.
    void Confirm(KEY question, const ItemManager& list, Process onYes);
    void Hide() { Object().SetActive(false); }

private:
    Ref<Button> buttonExecuteSelectItemProcess, buttonCancelSelectItemProcess;
    Ref<Text> textConfirmSelectItemProcessContents;
    Ref<ItemGrid> selectItemGrid;
    std::function<void()> execute;
};

}  // namespace zorvi
