/*
 * Moves areas of a canvas inward by the unsafe edges of the screen. Each change is added to the
 * area's present position or offset, so a repeated call would move it further.
 */
#include "ui/common/safe_area.h"

#include "engine/scene/world.h"
#include "foundation/util/platform_queries.h"

namespace zorvi {
namespace {

Edges EdgesToAvoid(const Canvas& canvas) {
    const Device& device = canvas.GetWorld().Get<Device>();
    const bool drawsUnderBars = device.GetPlatform() == Platform::Ios || ZorviUtil::IsNeedNotchAndroid(device);
    return drawsUnderBars ? canvas.UnsafeEdges() : Edges();
}

// The path must lead to an existing descendant, as the result is dereferenced at once.
RectTransform& Area(Canvas& canvas, std::string_view path) {
    return RectTransform::Of(*Ref(canvas.Object().FindDescendant(path)));
}

}  // namespace

void RaiseAboveBottomBar(Canvas& canvas, std::string_view areaPath) {
    RectTransform& area = Area(canvas, areaPath);
    area.SetAnchoredPosition(area.AnchoredPosition() + Vec2(0, EdgesToAvoid(canvas).bottom));
}

void LowerBelowNotch(Canvas& canvas, std::string_view areaPath) {
    RectTransform& area = Area(canvas, areaPath);
    area.SetOffsetMax(area.OffsetMax() - Vec2(0, EdgesToAvoid(canvas).top));
}

// LowerBelowNotch has already taken the top inset, so only the bottom one is left to apply here.
void ShrinkToSafeArea(Canvas& canvas, std::string_view areaPath) {
    LowerBelowNotch(canvas, areaPath);
    RectTransform& area = Area(canvas, areaPath);
    area.SetOffsetMin(area.OffsetMin() + Vec2(0, EdgesToAvoid(canvas).bottom));
}

}  // namespace zorvi
