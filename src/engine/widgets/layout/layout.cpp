/*
 * Places the children of a widget in a line or a grid by writing a slot into each child's
 * transform. Both kinds gather the members afresh on each call, measure the space they need with
 * padding and spacing, and then hand out slots from one end. Arranging uses the same measuring
 * code as fitting, so a rectangle made to fit leaves nothing to spare.
 */
#include "engine/widgets/layout/layout.h"

#include "engine/scene/fields.h"

namespace engine {

void Layout::Describe(Fields& fields) {
    FIELDS(fields, spacing, padding, align, fit);
}

const std::vector<RectTransform*>& Layout::Members() {
    // The same vector is refilled each time, which keeps its memory but changes what earlier
    // returned references show.
    members.clear();
    for (GameObject* child : Object().Children())
        if (RectTransform* member = RectTransform::OfMember(*child); member && !member->ignoreLayout)
            members.push_back(member);
    return members;
}

float LineLayout::ContentLength(Vec2 size) {
    // Each member brings one spacing and the surplus one goes at the end. Three members of 10 with
    // spacing 5 and padding 2 on both ends need 3 * 15 - 5 + 4 = 44.
    const Vec2 padded = padding.Low() + padding.High();
    float length = 0;
    const auto& line = Members();
    for (RectTransform* member : line)
        length += spacing[axis] + (member->Stretches(axis) ? 0 : member->SizeIn(size - padded)[axis]);
    return padded[axis] + (line.empty() ? 0 : length - spacing[axis]);
}

void LineLayout::Arrange(const Rect& rect) {
    const Rect inner = padding.Inset(rect);
    // Negative when the members are too long. Stretching members then get length 0, while without
    // any the overflow is divided between the ends by the alignment.
    const float spare = rect.Size()[axis] - ContentLength(rect.Size());
    const auto& line = Members();
    const auto sharers = std::ranges::count_if(line, [this](RectTransform* member) { return member->Stretches(axis); });
    const float share = sharers > 0 ? std::max(spare, 0.0f) / static_cast<float>(sharers) : 0;

    // Along y the line is laid from the top down, so a share of 1, the top, must mean no offset.
    float travelled = sharers > 0 ? 0 : spare * (axis == 0 ? align.share.x : 1 - align.share.y);
    for (RectTransform* member : line) {
        const float length = member->Stretches(axis) ? share : member->SizeIn(inner.Size())[axis];
        Rect& slot = member->slot.emplace(inner);
        slot.min[axis] = axis == 0 ? inner.min.x + travelled : inner.max.y - travelled - length;
        slot.max[axis] = slot.min[axis] + length;
        travelled += length + spacing[axis];
    }
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    FIELDS(fields, cell, columns);
}

float GridLayout::ContentLength(Vec2 size) {
    return BlockSize(CellCounts(size.x, Members().size())).y + padding.top + padding.bottom;
}

void GridLayout::Arrange(const Rect& rect) {
    const auto& cells = Members();
    const Rect inner = padding.Inset(rect);
    const glm::ivec2 counts = CellCounts(rect.Size().x, cells.size());
    const Vec2 origin = inner.min + (inner.Size() - BlockSize(counts)) * align.share;
    for (int index = 0; RectTransform * member : cells) {
        // Row 0 is the top one although y points up, hence the reversed row number.
        const Vec2 corner = origin + Vec2(index % counts.x, counts.y - 1 - index / counts.x) * (cell + spacing);
        member->slot = {corner, corner + cell};
        ++index;
    }
}

glm::ivec2 GridLayout::CellCounts(float width, size_t memberCount) const {
    // Cells in a row have one gap fewer than their number, so one spacing is added before
    // dividing. The extra half unit keeps a width that just fits from losing a column to rounding.
    const float fitting =
        (width - padding.left - padding.right + spacing.x + 0.5f) / std::max(cell.x + spacing.x, 1.0f);
    const int across = columns > 0 ? columns : std::max(1, static_cast<int>(fitting));
    // Rounds up, so 7 members in 3 columns take 3 rows.
    return {across, (static_cast<int>(memberCount) + across - 1) / across};
}

Vec2 GridLayout::BlockSize(glm::ivec2 counts) const {
    // Without members there are no rows, and the height would come out as minus one spacing.
    return glm::max(Vec2(counts) * (cell + spacing) - spacing, 0.0f);
}

}  // namespace engine
