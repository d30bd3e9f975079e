#pragma once

#include "engine/widgets/layout/edges.h"
#include "engine/widgets/widget.h"

namespace engine {

/// Gives each active child a slot, in which the child's own anchors then place it. It changes nothing in the
/// children, so they are back where they were as soon as it is disabled.
class Layout : public Widget {
public:
    void Describe(Fields& fields) override;

    Vec2 spacing{0};
    Edges padding;
    /// Where the children go as a block when there is room to spare.
    Spot align;
    /// Makes its own rectangle as long as the children need.
    bool fit = false;

protected:
    /// Holds until the next call.
    const std::vector<RectTransform*>& Members();

private:
    std::vector<RectTransform*> members;
};

/// Children one after another. Those with no length of their own share what the others leave.
class LineLayout : public Layout {
public:
    std::optional<int> FittedAxis() const override { return fit ? std::optional(axis) : std::nullopt; }
    float ContentLength(Vec2 size) override;
    void Arrange(const Rect& rect) override;

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    int axis;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From the top down.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) { align.share.y = 1; }
};

/// Equal cells, row by row from the top.
class GridLayout final : public Layout {
public:
    GridLayout() { align.share.y = 1; }

    void Describe(Fields& fields) override;
    std::optional<int> FittedAxis() const override { return fit ? std::optional(1) : std::nullopt; }
    float ContentLength(Vec2 size) override;
    void Arrange(const Rect& rect) override;

    Vec2 cell{160};
    /// 0 is as many as fit.
    int columns = 0;

private:
    glm::ivec2 CellCounts(float width, size_t memberCount) const;
    Vec2 BlockSize(glm::ivec2 counts) const;
};

}  // namespace engine
