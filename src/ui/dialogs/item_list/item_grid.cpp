/*
 * Shows a list of any length with a limited pool of icon buttons. Show sets the content height,
 * grows the pool and marks every cell as stale; FollowView, run from there and at each late
 * update, moves and dresses the cells whose place has changed. A place is a position in `indices`,
 * and the value found there is the list index given to dress and onTap.
 */
#include "ui/dialogs/item_list/item_grid.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/rect_transform.h"
#include "foundation/constants/paths.h"

namespace zorvi {
namespace {

constexpr char ICON_TEMPLATE[] = "Prefabs/Dialogs/ItemList/ButtonItemListIcon";
constexpr int ROWS_KEPT = 14;

}  // namespace

void ItemGrid::Describe(Fields& fields) {
    FIELDS(fields, columns, cellSize, spacing);
    view = fields.Resolve<ScrollView>(".");
}

void ItemGrid::OnLateUpdate() {
    FollowView();
}

void ItemGrid::Show(std::vector<int> listIndices) {
    indices = std::move(listIndices);
    // Rounds up: 13 entries in 6 columns give (13 + 5) / 6 = 3 rows.
    const int rows = (Count() + columns - 1) / columns;
    view->content->sizeDelta.y = rows * (cellSize + spacing) + spacing;
    view->SetOffset(view->Offset());

    while (std::ssize(cells) < std::min(Count(), ROWS_KEPT * columns)) AddCell();
    for (int slot = 0; slot < std::ssize(cells); ++slot) {
        // Forces a new dressing even where the place stays the same, as another item may now stand
        // there.
        cells[slot].place = NOWHERE;
        cells[slot].icon->Object().SetActive(slot < Count());
    }
    FollowView();
}

void ItemGrid::ScrollToTop() {
    view->ScrollToTop();
}

int ItemGrid::FirstPlace() const {
    const float viewMiddle = view->Offset().y + view->GetRect().Size().y / 2;
    const int firstRow = static_cast<int>(viewMiddle / (cellSize + spacing)) - ROWS_KEPT / 2;
    // With 84 cells and 200 entries the first place is at most 116, so the last entries still get
    // a cell. A list shorter than the pool starts at 0.
    return std::max(0, std::min(firstRow * columns, Count() - static_cast<int>(cells.size())));
}

void ItemGrid::FollowView() {
    const int first = FirstPlace();
    // When the first place goes from 0 to 6 with 84 cells, places 84 to 89 take over cells 0 to 5
    // and the others stay put.
    for (int place = first; place < std::min<int>(Count(), first + cells.size()); ++place)
        if (Cell& cell = cells[place % cells.size()]; cell.place != place) Move(cell, place);
}

void ItemGrid::AddCell() {
    GameObject& icon = GetWorld().Instantiate(ICON_TEMPLATE, &view->content->Object());
    RectTransform::Of(icon).Pin(Vec2(cellSize), {0.5f, 1});
    // Captures the slot number, not the cell, because push_back may relocate the cells and Move
    // changes their places.
    icon.Require<Button>().onClick.Add([this, slot = cells.size()] {
        if (onTap) onTap(indices.at(cells[slot].place));
    });
    cells.push_back({icon.Require<ItemIcon>()});
}

void ItemGrid::Move(Cell& cell, int place) {
    cell.place = place;
    const Vec2 steps{place % columns - (columns - 1) / 2.0f, -(place / columns)};
    RectTransform::Of(cell.icon->Object()).SetAnchoredPosition(steps * (cellSize + spacing) - Vec2(0, spacing));
    cell.icon->Object().SetName(CO::PRIFIX_ITEM_LIST_BUTTON_NAME + std::to_string(indices[place]));
    dress(*cell.icon, indices[place]);
}

}  // namespace zorvi
