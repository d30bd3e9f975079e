/*
 * Takes a world's cameras through a frame: poses are applied, cameras with a target of their own
 * draw first, then those of the screen, and the hooks' overlays come last. The cameras share one
 * DrawList, which is refilled for each and painted before the next. Poses hold from ApplyPoses to
 * RestorePoses, so whatever reads posed objects, hooks included, has to run between the two.
 */
#include "engine/render/renderer.h"

#include <ranges>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/effects/sprite_atlas.h"
#include "engine/render/scene_painter.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int SMOOTHING_SAMPLES = 4;

// False sorts before true, so cameras with a target come first. The object's id settles equal
// orders, so that the sequence does not waver between frames.
auto DrawingOrder(const Camera* camera) {
    return std::tuple(!camera->target, camera->order, camera->Object().Id());
}

/// The void below a fog plane is as thick as the fog gets.
Vec4 Background(const Camera& camera, const Lighting::Fog& fog) {
    // The fog's alpha is its share: at 0.25 the background is still three quarters clear colour.
    return Premultiplied(Mix(camera.clearColor, fog.color.WithAlpha(camera.clearColor.a), fog.color.a));
}

/// The same picture amid a viewport about twice as wide and high, whose margin falls off the surface or the scissor.
/// Triangles that cross the picture's edge then need no clipping, which is slow in software.
View WithMargin(View view) {
    // For a picture of 800 by 600 the margin is 400 by 300 and the share 0.5: the picture shrinks
    // to half of a viewport of 1600 by 1200, and so lands on the same pixels.
    const glm::ivec2 size(view.viewport.z, view.viewport.w), margin = size / 2;
    const Vec2 share = Vec2(size) / Vec2(size + 2 * margin);
    view.projection = glm::scale(Mat4(1), Vec3(share, 1)) * view.projection;
    view.viewport += glm::ivec4(-margin, 2 * margin);
    return view;
}

}  // namespace

Renderer::Renderer(World& world)
    : world(world), list(std::make_unique<DrawList>()), painter(std::make_unique<ScenePainter>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return;
    if (IsSoftwareRendering()) return Draw({nullptr, size, false});
    if (!smoothed || smoothed->Size() != size) smoothed = std::make_unique<RenderTarget>(size, SMOOTHING_SAMPLES);
    DrawFrame(*smoothed);
    smoothed->CopyToScreen();
}

void Renderer::DrawFrame(RenderTarget& target, bool isTransparent) {
    Draw({&target, target.Size(), isTransparent});
}

Bitmap Renderer::Capture(glm::ivec2 size, bool isTransparent) {
    EnsureGraphicsContext();
    RenderTarget target(size, SMOOTHING_SAMPLES);
    DrawFrame(target, isTransparent);
    return target.Read();
}

void Renderer::PrepareFrame(glm::ivec2 size) {
    ApplyPoses();
    // These lists are not painted. What stays is what drawables build while collecting, such as a
    // StaticBatch's merged meshes.
    for (const Camera* camera : scene.cameras)
        CollectSeen(*camera, camera->ViewFor(camera->target ? camera->target->Size() : size));
    RestorePoses();
}

void Renderer::PrepareOverlay(glm::ivec2 size) {
    for (RenderHook* hook : hooks) world.Guarded([&] { hook->PrepareOverlay(size); });
}

void Renderer::Rehearse() {
    ApplyPoses();
    RestorePoses();
}

Camera* Renderer::MainCamera() const {
    Camera* first = nullptr;
    // Compares for itself, because the list is sorted only by Draw and cameras may have come
    // since.
    for (Camera* camera : scene.cameras)
        if (!camera->target && (!first || DrawingOrder(camera) < DrawingOrder(first))) first = camera;
    return first;
}

void Renderer::Exclude(GameObject& root) {
    std::erase_if(excluded, [&](const Ref<GameObject>& known) { return !known || known == &root; });
    excluded.emplace_back(root);
}

// Heeds neither camera masks nor excluded roots, so a hook can draw what the cameras leave out. It
// overwrites the shared list, so it must wait until the camera's own Paint is over, as it is when
// hooks are called.
void Renderer::DrawSubtree(GameObject& root, const View& view) {
    list->Begin(view);
    for (Drawable* drawable : scene.drawables)
        if (drawable->Object().IsWithin(root)) Collect(*drawable);
    list->shadows.Clear();
    SetViewport(view.viewport);
    if (!list->meshes.empty() || !list->covering.IsEmpty() || !list->shining.IsEmpty()) ClearDepth();
    Paint();
}

void Renderer::Surface::Bind() const {
    target ? target->Bind() : BindScreen();
    SetScissor(std::nullopt);
    SetViewport({0, 0, size});
}

void Renderer::Draw(const Surface& surface) {
    stats = {};
    ApplyPoses();
    std::ranges::sort(scene.cameras, {}, DrawingOrder);
    // The surface is bound last and once: leaving it in mid-frame would have all its pixels stored and fetched again.
    for (Camera* camera : scene.cameras) {
        if (!camera->target) continue;
        DrawCamera(*camera, {camera->target.get(), camera->target->Size(), false});
        camera->target->Resolve();
    }
    surface.Bind();
    ClearColor(surface.isTransparent ? Vec4(0) : BLACK.Rgba());
    for (Camera* camera : scene.cameras)
        if (!camera->target) DrawCamera(*camera, surface);
    surface.Bind();
    for (RenderHook* hook : hooks) world.Guarded([&] { hook->DrawOverlay(surface.size, stats); });
    RestorePoses();
}

void Renderer::DrawCamera(Camera& camera, const Surface& surface) {
    const View view = camera.ViewFor(surface.size);
    if (view.viewport.z <= 0 || view.viewport.w <= 0) return;
    // Has to precede the clearing, which takes its fog from the list.
    CollectSeen(camera, view);

    surface.Bind();
    SetViewport(view.viewport);
    // Clearing heeds the scissor but not the viewport, so without this a camera on part of the
    // surface would wipe the rest. It also cuts off WithMargin's wider viewport.
    if (view.viewport != glm::ivec4(0, 0, surface.size)) SetScissor(view.viewport);
    if (camera.clears && !surface.isTransparent) ClearColor(Background(camera, list->lighting.fog));
    ClearDepth();
    if (IsSoftwareRendering()) list->view = WithMargin(view);
    SetViewport(list->view.viewport);
    Paint();
    StartRasterising();
    SetViewport(view.viewport);
    for (RenderHook* hook : hooks) world.Guarded([&] { hook->DrawAfterCamera(camera, view, surface.size, stats); });
}

void Renderer::CollectSeen(const Camera& camera, const View& view) {
    list->Begin(view);
    for (Drawable* drawable : scene.drawables)
        if (camera.mask.Contains(drawable->Object().layer) && !IsExcluded(drawable->Object())) Collect(*drawable);
}

bool Renderer::IsExcluded(const GameObject& object) const {
    return std::ranges::any_of(excluded, [&](const Ref<GameObject>& root) { return root && object.IsWithin(*root); });
}

void Renderer::Collect(Drawable& drawable) {
    world.Guarded([&] { drawable.Collect(*list); });
}

void Renderer::Paint() {
    painter->Paint(*list, SpriteAtlas::Of(world).Picture(), stats);
}

void Renderer::ApplyPoses() {
    // All poses come before the first Prepare, so that drawables prepare from posed objects.
    for (Poser* poser : scene.posers) poser->ApplyPose();
    for (Drawable* drawable : scene.drawables) drawable->Prepare();
}

void Renderer::RestorePoses() {
    // Undone last first: where two posers change one object, the state from before the first has
    // to be put back last.
    for (Poser* poser : scene.posers | std::views::reverse) poser->RestorePose();
}

}  // namespace engine
