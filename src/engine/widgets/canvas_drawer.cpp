#include "engine/widgets/canvas_drawer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/draw_state.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/widgets/paint/painter.h"
#include "engine/widgets/perspective.h"
#include "engine/widgets/widgets.h"

namespace engine {
namespace {

/// How far 3D objects may reach in front of and behind their canvas, in its units.
constexpr float MODEL_DEPTH = 4000;
/// Between a label that floats over the world and the edge of the safe area, in canvas units.
constexpr float EDGE_GAP = 16;
/// In perspective, what is nearer the eye than this share of its distance is cut off.
constexpr float NEAREST_SHARE = 0.1f;
/// A canvas in the world is left out when its origin is further outside the view than this share of the view.
constexpr float CULLING_MARGIN = 0.3f;

Brush BrushFor(const DisplayList::Entry& entry) {
    return {entry.location.toScreen, entry.clip, entry.inherited.alpha, entry.inherited.brightness};
}

bool FillsCanvas(const DisplayList::Entry& entry, const Rect& canvas) {
    if (!entry.widget || entry.inherited.alpha < 1 || !entry.clip->planes.empty()) return false;
    const Rect shown = entry.ScreenRect().Intersection(entry.clip->bounds);
    return entry.location.toScreen.IsAxisAligned() && shown.Contains(canvas.min + 0.5f) &&
           shown.Contains(canvas.max - 0.5f);
}

/// A pinned canvas with headroom that keeps clear, such as a boss's bar, stays in view wherever its place is. Others
/// leave the screen with theirs.
bool StaysInView(const Canvas& canvas) {
    return canvas.space == CanvasSpace::Pinned && canvas.keepsClear && canvas.headroom > 0;
}

/// Around what the widget paints, on the screen.
std::optional<Rect> PaintedBounds(RectTransform& widget, const RectTransform::Location& location) {
    std::optional<Rect> painted;
    for (Widget* part : widget.Parts()) {
        if (!part->IsEnabled()) continue;
        if (const auto area = part->PaintedArea(location.rect)) {
            const Rect bounds = location.toScreen.Bounds(*area);
            painted = painted ? painted->Union(bounds) : bounds;
        }
    }
    return painted;
}

/// `window` is the screen as it lies in the canvas, around the eye's line of sight.
Mat4 ModelProjection(const Rect& window, const Perspective* perspective) {
    if (!perspective)
        return glm::orthoLH_NO(window.min.x, window.max.x, window.min.y, window.max.y, 0.0f, 2 * MODEL_DEPTH);
    const float distance = perspective->distance;
    // A centred view of the window's size, shifted onto the window.
    const Vec2 half = window.Size() / 2.0f;
    const Vec2 nearHalf = half * NEAREST_SHARE;
    return glm::translate(Mat4(1), Vec3(-window.Center() / half, 0)) *
           glm::frustumLH_NO(-nearHalf.x, nearHalf.x, -nearHalf.y, nearHalf.y, distance * NEAREST_SHARE,
                             distance + MODEL_DEPTH);
}

/// Sees the space of the model's parent as the canvas shows that parent.
View ModelView(const DisplayList::Entry& entry, glm::ivec2 screenSize) {
    const float unit = Canvas::ScaleFactorFor(screenSize);
    const Affine& flat = entry.location.toScreen;
    const auto* perspective = entry.object->Get<Perspective>();
    const Mat4 parentToEye{Vec4(flat.x / unit, 0, 0), Vec4(flat.y / unit, 0, 0), Vec4(0, 0, flat.Scale().x / unit, 0),
                           Vec4(0, 0, perspective ? perspective->distance : MODEL_DEPTH, 1)};
    return {parentToEye * glm::inverse(entry.object->Parent()->transform.Matrix()),
            ModelProjection({-flat.origin / unit, (Vec2(screenSize) - flat.origin) / unit}, perspective),
            {0, 0, screenSize}};
}

}  // namespace

CanvasDrawer::CanvasDrawer(World& world) : world(world) {
    world.Get<Renderer>().AddHook(*this);
    world.Get<Widgets>().dropPrepared = [this] {
        if (painter) painter->DropPrepared();
    };
}

CanvasDrawer::~CanvasDrawer() {
    world.Get<Widgets>().dropPrepared = {};
}

void CanvasDrawer::DrawAfterCamera(Camera& camera, const View& view, glm::ivec2 surfaceSize, DrawStats& stats) {
    ListWorld(camera, view, surfaceSize);
    if (worldList.Entries().empty()) return;
    Begin(view.viewport, stats);
    for (const DisplayList::Entry& entry : worldList.Entries())
        if (entry.widget) Paint(entry);
    painter->Flush();
}

void CanvasDrawer::DrawOverlay(glm::ivec2 screenSize, DrawStats& stats) {
    // A capture may differ in size from the screen.
    const Vec2 actualSize = std::exchange(world.screenSize, screenSize);
    world.Guarded([&] {
        const Entries entries = world.Get<Widgets>().ListScreen().Entries();
        if (entries.empty()) return;
        Begin({0, 0, screenSize}, stats);
        PrepareAhead(screenSize);
        for (const DisplayList::Entry& entry : WithoutHidden(entries))
            entry.widget ? Paint(entry) : DrawModel(entry, screenSize);
        PaintSideBars(screenSize);
        painter->Flush();
    });
    world.screenSize = actualSize;
}

void CanvasDrawer::ListWorld(const Camera& camera, const View& view, glm::ivec2 surfaceSize) {
    const Vec2 size(view.viewport.z, view.viewport.w);
    const Rect surroundings{-size * CULLING_MARGIN, size * (1 + CULLING_MARGIN)};
    projections.clear();
    for (Canvas* canvas : world.Get<Widgets>().Canvases()) {
        if (canvas->space == CanvasSpace::Screen || !camera.mask.Contains(canvas->Object().layer)) continue;
        const auto location = canvas->Project(view);
        if (location && (StaysInView(*canvas) || surroundings.Contains(location->toScreen.origin)))
            projections.push_back({canvas, *location, (view.worldToEye * canvas->GetTransform().Matrix()[3]).z});
    }
    std::ranges::sort(projections, {}, [](const Projection& each) {
        return std::tuple(each.canvas->sortingOrder, -each.depth, each.canvas->Object().Id());
    });
    // Labels keep clear of the screen's widgets only in the screen's own view.
    const bool seesScreen = !camera.target;
    if (seesScreen) MarkOutLabelRoom(view, surfaceSize);
    worldList.Clear();
    for (const Projection& each : projections) {
        const size_t first = worldList.Entries().size();
        worldList.Add(each.canvas->GetRect(), each.location, {Vec2(0), size});
        if (seesScreen && each.canvas->keepsClear) MoveClear(each, first, {Vec2(0), size});
    }
}

void CanvasDrawer::MarkOutLabelRoom(const View& view, glm::ivec2 screenSize) {
    // In pixels from the view's corner, on a capture that may differ in size from the screen.
    const Vec2 corner(view.viewport.x, view.viewport.y), screen(screenSize);
    const auto* device = world.TryGet<Device>();
    const SafeArea safe = device ? device->GetSafeArea() : SafeArea{};
    // A label that has to be moved keeps a little clear of the edge, as the HUD does.
    const Vec2 edge(EDGE_GAP * screen.x / Canvas::REFERENCE_SIZE.x);
    labelRoom.Reset({safe.min * screen - corner + edge, safe.max * screen - corner - edge});
    const Vec2 actualSize = std::exchange(world.screenSize, screenSize);
    world.Guarded([&] {
        for (GameObject* object : world.Get<Widgets>().KeptClear()) {
            RectTransform& widget = RectTransform::Of(*object);
            const RectTransform::Location location = widget.Locate();
            const Rect shown = PaintedBounds(widget, location).value_or(location.toScreen.Bounds(location.rect));
            labelRoom.SetAside({shown.min - corner, shown.max - corner});
        }
    });
    world.screenSize = actualSize;
}

void CanvasDrawer::MoveClear(const Projection& projection, size_t first, const Rect& bounds) {
    std::optional<Rect> label;
    for (const DisplayList::Entry& entry : std::span(worldList.Entries()).subspan(first)) {
        if (!entry.widget) continue;
        if (const auto painted = PaintedBounds(*entry.widget, entry.location))
            label = label ? label->Union(*painted) : *painted;
    }
    if (!label) return;
    const Vec2 place = projection.location.toScreen.origin;
    const Vec2 shift =
        glm::round(labelRoom.Shift(*label, StaysInView(*projection.canvas) ? std::nullopt : std::optional(place)));
    if (shift == Vec2(0)) return;
    RectTransform::Location moved = projection.location;
    moved.toScreen.origin += shift;
    worldList.Truncate(first);
    worldList.Add(projection.canvas->GetRect(), moved, bounds);
}

void CanvasDrawer::PrepareOverlay(glm::ivec2 screenSize) {
    const Vec2 actualSize = std::exchange(world.screenSize, screenSize);
    world.Guarded([&] {
        Painter& scenePainter = PainterForScene();
        scenePainter.SetSharpScale(Canvas::ScaleFactorFor(screenSize));
        for (const DisplayList::Entry& entry : world.Get<Widgets>().ListScreen().Entries()) {
            if (!entry.widget || entry.inherited.alpha <= 0) continue;
            for (const Widget* part : entry.widget->Parts())
                if (const auto* image = dynamic_cast<const Image*>(part); image && image->IsEnabled())
                    image->Prepare(scenePainter, BrushFor(entry), entry.location.rect);
        }
    });
    world.screenSize = actualSize;
}

Painter& CanvasDrawer::PainterForScene() {
    if (!painter) painter = std::make_unique<Painter>(world.Get<Widgets>().fonts);
    if (paintedScene != world.scenes.Current()) {
        paintedScene = world.scenes.Current();
        painter->ForgetPictures();
    }
    return *painter;
}

void CanvasDrawer::Begin(glm::ivec4 viewport, DrawStats& stats) {
    PainterForScene().Begin(viewport, Canvas::ScaleFactorFor({viewport.z, viewport.w}), stats);
}

void CanvasDrawer::PrepareAhead(glm::ivec2 screenSize) {
    const ClipRegion screen{{Vec2(0), screenSize}};
    for (const Ref<Image>& image : world.Get<Widgets>().TakePreparations()) {
        if (!image) continue;
        const auto [rect, toScreen] = RectTransform::Of(image->Object()).Locate();
        image->Prepare(*painter, {toScreen, &screen}, rect);
    }
}

CanvasDrawer::Entries CanvasDrawer::WithoutHidden(Entries entries) {
    const Rect canvas = entries.front().clip->bounds;
    for (size_t index = entries.size(); index-- > 0;) {
        const DisplayList::Entry& entry = entries[index];
        if (!FillsCanvas(entry, canvas)) continue;
        for (const Widget* part : entry.widget->Parts())
            if (part->IsEnabled() && part->IsOpaque(*painter, BrushFor(entry), entry.location.rect))
                return entries.subspan(index);
    }
    return entries;
}

void CanvasDrawer::Paint(const DisplayList::Entry& entry) {
    if (entry.inherited.alpha <= 0) return;
    const Rect reach = entry.ScreenRect();
    const Vec2 margin = entry.location.toScreen.Scale() * Canvas::REFERENCE_SIZE.x / 4.0f;  // Text may stick out.
    if (Rect{reach.min - margin, reach.max + margin}.Intersection(entry.clip->bounds).IsEmpty()) return;
    for (Widget* part : entry.widget->Parts())
        if (part->IsEnabled()) world.Guarded([&] { part->Paint(*painter, BrushFor(entry), entry.location.rect); });
}

void CanvasDrawer::DrawModel(const DisplayList::Entry& entry, glm::ivec2 screenSize) {
    if (entry.inherited.alpha <= 0) return;
    painter->Flush();
    SetScissor(glm::ivec4(entry.clip->bounds.min, entry.clip->bounds.Size()));
    world.Get<Renderer>().DrawSubtree(*entry.object, ModelView(entry, screenSize));
    SetScissor(std::nullopt);
}

void CanvasDrawer::PaintSideBars(Vec2 screenSize) {
    const float width = (screenSize.x - Canvas::REFERENCE_SIZE.x * Canvas::ScaleFactorFor(screenSize)) / 2;
    if (width < 0.5f) return;
    const ClipRegion screen{{Vec2(0), screenSize}};
    painter->Fill({.clip = &screen}, {Vec2(0), {width, screenSize.y}}, BLACK);
    painter->Fill({.clip = &screen}, {{screenSize.x - width, 0}, screenSize}, BLACK);
}

}  // namespace engine
