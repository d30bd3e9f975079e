/*
 * Narrows the clip region of its children to a rounded rectangle, reusing the cached outline.
 */
#include "engine/widgets/mask.h"

#include "engine/scene/fields.h"
#include "engine/widgets/paint/clip_region.h"

namespace engine {

void Mask::Describe(Fields& fields) {
    FIELDS(fields, radius, round);
}

void Mask::Clip(ClipRegion& region, const RectTransform::Location& location) const {
    // Radii cannot pass half the size; at 200 by 100, a round mask gets (100, 50).
    const Vec2 largest = location.rect.Size() * 0.5f;
    region.KeepInside(location.rect, round ? largest : glm::min(largest, radius), location.toScreen, outline);
}

}  // namespace engine
