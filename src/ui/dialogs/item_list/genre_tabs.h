#pragma once

#include "engine/widgets/controls/button.h"
#include "ui/dialogs/item_list/item_dialog_mode.h"

namespace zorvi {

/// The row of tabs over the item grid.
class GenreTabs : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Shows the tabs that belong to a list opened in that mode and on that genre.
    void Offer(ItemDialogMode mode, ItemGenreType opened);
    void Highlight(ItemGenreType shown);

    Listeners<ItemGenreType> onChoose;

private:
    Button& Tab(ItemGenreType genre) const { return *tabs.at(static_cast<size_t>(genre)); }

    std::vector<Ref<Button>> tabs;
};

}  // namespace zorvi
