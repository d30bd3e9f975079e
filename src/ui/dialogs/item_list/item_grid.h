#pragma once

#include "engine/widgets/controls/scroll_view.h"
#include "ui/common/item_icon.h"

namespace zorvi {

/// A scrolling grid of item icons. Only the rows around the view have icons, which move along with it, so a list
/// of a thousand costs what one of a hundred does. Each is named after the list index that it stands for.
class ItemGrid : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

    /// Lays out these list indices in order and dresses their icons again. The view stays where it is.
    void Show(std::vector<int> listIndices);
    void ScrollToTop();

    std::function<void(ItemIcon&, int index)> dress;
    std::function<void(int index)> onTap;

private:
    static constexpr int NOWHERE = -1;

    struct Cell {
        Ref<ItemIcon> icon;
        int place = NOWHERE;
    };

    int Count() const { return static_cast<int>(indices.size()); }
    int FirstPlace() const;
    void FollowView();
    void AddCell();
    void Move(Cell& cell, int place);

    int columns = 6;
    float cellSize = 144;
    float spacing = 10;
    Ref<ScrollView> view;
    std::vector<int> indices;
    /// The icon at a place is always that of the cell `place % cells.size()`.
    std::vector<Cell> cells;
};

}  // namespace zorvi
