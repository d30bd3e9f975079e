#pragma once

#include "engine/widgets/paint/clip_region.h"
#include "engine/widgets/widget.h"

namespace engine {

/// Cuts the widgets inside it, and the touches on them, to its rectangle. Its edge is hard: lay a frame over it.
class Mask final : public Widget {
public:
    void Describe(Fields& fields) override;
    bool ClipsChildren() const override { return true; }
    void Clip(ClipRegion& region, const RectTransform::Location& location) const override;

    /// Of the corners.
    float radius = 0;
    /// The circle, or ellipse, that fits the rectangle.
    bool round = false;

private:
    mutable ClipRegion::Outline outline;
};

}  // namespace engine
