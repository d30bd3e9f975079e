/*
 * Places a root of widgets on the screen or in a camera's view. Locate gives the canvas's
 * rectangle in its own units and, for a screen canvas, the mapping to pixels. For the other two
 * spaces Project works out that mapping from a view and reuses Locate's rectangle. Enabling and
 * disabling the canvas tell Widgets to show or hide it.
 */
#include "engine/widgets/canvas.h"

#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/widgets/widgets.h"

namespace engine {
namespace {

/// An axis that is all but level or upright becomes exactly so, which lets its pictures snap to pixels.
Vec2 Straightened(Vec2 axis) {
    // An axis of (100, 0.5) becomes (100, 0), as 0.5 is less than a hundredth of its length.
    return axis * glm::step(Vec2(0.01f * glm::length(axis)), glm::abs(axis));
}

SafeArea SafeAreaOf(World& world) {
    const auto* device = world.TryGet<Device>();
    return device ? device->GetSafeArea() : SafeArea{};
}

}  // namespace

float Canvas::ScaleFactorFor(Vec2 screenSize) {
    // The tighter side decides: 2160 by 1920 pixels give min(2, 1) = 1.
    return std::min(screenSize.x / REFERENCE_SIZE.x, screenSize.y / REFERENCE_SIZE.y);
}

void Canvas::Describe(Fields& fields) {
    FIELDS(fields, space, headroom, keepsClear);
    fields.Read("order", sortingOrder);
}

void Canvas::OnCreate() {
    Widget::OnCreate();
    if (space == CanvasSpace::Screen) GetWorld().Get<Renderer>().Exclude(Object());
}

void Canvas::OnEnable() {
    GetWorld().Get<Widgets>().Show(*this);
}

void Canvas::OnDisable() {
    GetWorld().Get<Widgets>().Hide(*this);
}

float Canvas::ScaleFactor() const {
    return ScaleFactorFor(GetWorld().screenSize);
}

Edges Canvas::UnsafeEdges() const {
    const SafeArea safe = SafeAreaOf(GetWorld());
    const Vec2 screen = GetWorld().screenSize / ScaleFactor();
    // At 2160 by 1920 pixels, 540 units lie on either side of the canvas, and an unsafe edge
    // counts only as far as it reaches past them.
    const Vec2 bars = (screen - Locate().rect.Size()) * 0.5f;
    const Vec2 low = glm::max(safe.min * screen - bars, 0.0f), high = glm::max((1.0f - safe.max) * screen - bars, 0.0f);
    return {low.x, high.y, high.x, low.y};
}

RectTransform::Location Canvas::Locate() const {
    if (space != CanvasSpace::Screen) return {GetRect().LocateIn({}).rect, {}};
    const Vec2 screen = GetWorld().screenSize;
    const float scale = ScaleFactor();
    // The width is fixed and the height follows the window: 540 by 1200 pixels, at scale 0.5, give
    // 1080 by 2400 units.
    const Vec2 reach = Vec2(REFERENCE_SIZE.x, screen.y / scale) * 0.5f;
    return {{-reach, reach}, {{scale, 0}, {0, scale}, screen * 0.5f}};
}

std::optional<RectTransform::Location> Canvas::Project(const View& view) const {
    const Mat4& toWorld = GetTransform().Matrix();
    const Vec4 origin = view.projection * (view.worldToEye * toWorld[3]);
    // Also keeps the divisions by w below from meeting 0.
    if (origin.w <= 0) return std::nullopt;

    const Vec2 viewport(view.viewport.z, view.viewport.w);
    Affine toScreen{.origin = glm::round((Vec2(origin) / origin.w + 1.0f) * 0.5f * viewport)};
    if (space == CanvasSpace::Pinned) {
        const Vec3 scale = GetTransform().LocalScale() * ScaleFactorFor(viewport);
        toScreen.x *= scale.x;
        toScreen.y *= scale.y;
        // At factor 1, a safe top at 0.95 of 1920 pixels and a headroom of 24 put it at 1800.
        const float ceiling = SafeAreaOf(GetWorld()).max.y * viewport.y - headroom * ScaleFactorFor(viewport);
        if (headroom > 0) toScreen.origin.y = std::min(toScreen.origin.y, std::round(ceiling));
    } else {
        const auto seen = [&](Vec4 axis) {
            // Both axes are divided by the origin's w, which keeps the mapping affine: near and
            // far parts of the canvas get the same scale.
            return Straightened(Vec2(view.projection * (view.worldToEye * axis)) / origin.w * 0.5f * viewport);
        };
        toScreen.x = seen(toWorld[0]);
        toScreen.y = seen(toWorld[1]);
    }
    return RectTransform::Location{Locate().rect, toScreen};
}

}  // namespace engine
