#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/render_hook.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/display_list.h"
#include "engine/widgets/label_room.h"

namespace engine {

/// Adds the canvases to the renderer's frames: those in the world after each camera that sees their layer, over its
/// picture, and those on the screen last.
class CanvasDrawer final : public RenderHook {
public:
    explicit CanvasDrawer(World& world);
    ~CanvasDrawer() override;

    void DrawAfterCamera(Camera& camera, const View& view, glm::ivec2 surfaceSize, DrawStats& stats) override;
    void DrawOverlay(glm::ivec2 screenSize, DrawStats& stats) override;
    /// Has every drawing that the screen canvases show rasterised on another thread.
    void PrepareOverlay(glm::ivec2 screenSize) override;

private:
    using Entries = std::span<const DisplayList::Entry>;

    struct Projection {
        Canvas* canvas;
        RectTransform::Location location;
        float depth;
    };

    void ListWorld(const Camera& camera, const View& view, glm::ivec2 surfaceSize);
    /// Where labels that keep clear may stand in that view of a screen of that size.
    void MarkOutLabelRoom(const View& view, glm::ivec2 screenSize);
    /// Adds the canvas again where it keeps clear, if that is elsewhere. Its entries begin at `first`.
    void MoveClear(const Projection& projection, size_t first, const Rect& bounds);
    Painter& PainterForScene();
    void Begin(glm::ivec4 viewport, DrawStats& stats);
    void PrepareAhead(glm::ivec2 screenSize);
    Entries WithoutHidden(Entries entries);
    void Paint(const DisplayList::Entry& entry);
    void DrawModel(const DisplayList::Entry& entry, glm::ivec2 screenSize);
    void PaintSideBars(Vec2 screenSize);

    World& world;
    std::unique_ptr<Painter> painter;
    std::string paintedScene;
    std::vector<Projection> projections;
    DisplayList worldList{true};
    LabelRoom labelRoom;
};

}  // namespace engine
