#pragma once

#include <memory>
#include <vector>

#include "engine/render/gpu/render_target.h"
#include "engine/render/render_hook.h"
#include "engine/scene/game_object.h"

namespace engine {

class DrawList;
class Drawable;
class Poser;
class ScenePainter;

/// Draws a world's cameras. It does no work, and needs no graphics context, until a frame is asked for.
class Renderer {
public:
    /// The running components, which enter and leave by themselves.
    struct Scene {
        std::vector<Camera*> cameras;
        std::vector<Drawable*> drawables;
        std::vector<Poser*> posers;
    };

    explicit Renderer(World& world);
    ~Renderer();

    Scene scene;

    /// Draws into the current window, of `size` pixels, with smooth edges where a GPU does the work.
    void DrawFrame(glm::ivec2 size);
    /// `isTransparent` leaves the background empty instead of clearing it to a colour.
    void DrawFrame(RenderTarget& target, bool isTransparent = false);
    /// The present frame with smooth edges. It opens an offscreen context when there is none.
    Bitmap Capture(glm::ivec2 size, bool isTransparent = false);
    /// Builds the meshes and sprites that the cameras now see. It needs no graphics context, so it can be done while
    /// one is being made.
    void PrepareFrame(glm::ivec2 size);
    /// Has the hooks start, on other threads, what the next frame's overlay will need. It needs no graphics context,
    /// and is best called once the window's size is known.
    void PrepareOverlay(glm::ivec2 size);
    /// Lets trails and drifting particles note the present frame without drawing it: for the frames before a capture.
    void Rehearse();

    /// Of the frame last drawn.
    const DrawStats& Stats() const { return stats; }

    /// The first to draw on the screen, or null.
    Camera* MainCamera() const;

    /// The hook must stay until the last frame is drawn.
    void AddHook(RenderHook& hook) { hooks.push_back(&hook); }

    /// For as long as `root` lives, cameras leave out all that is on and below it.
    void Exclude(GameObject& root);
    /// For hooks: clears the depth and draws the models and particles on and below `root`. The scissor is kept.
    void DrawSubtree(GameObject& root, const View& view);

private:
    /// Where a frame goes: a target, or the window for null.
    struct Surface {
        RenderTarget* target;
        glm::ivec2 size;
        bool isTransparent;

        void Bind() const;
    };

    void Draw(const Surface& surface);
    void DrawCamera(Camera& camera, const Surface& surface);
    void CollectSeen(const Camera& camera, const View& view);
    bool IsExcluded(const GameObject& object) const;
    void Collect(Drawable& drawable);
    void Paint();
    void ApplyPoses();
    void RestorePoses();

    World& world;
    std::vector<RenderHook*> hooks;
    std::vector<Ref<GameObject>> excluded;
    std::unique_ptr<DrawList> list;
    std::unique_ptr<ScenePainter> painter;
    std::unique_ptr<RenderTarget> smoothed;
    DrawStats stats;
};

}  // namespace engine
