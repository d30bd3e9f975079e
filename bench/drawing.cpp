/*
 * Times a crowded scene in two parts: the world's update without drawing, then the drawing of the
 * state it has reached. BuildCrowd fills the world with a floor, a camera, running models and
 * effects. The world is not ticked between the drawn frames, so they all show the same moment.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "bare_frame.h"
#include "bench.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/draw_state.h"
#include "engine/render/lights.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/static_batch.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

constexpr int RUNS = 60;
constexpr float FRAME_SECONDS = 1.0f / 60;

void BuildCrowd(World& world) {
    world.resources.AddText("Tile.xml",
                            R"(<Model><Box size="1.96 .1 1.96" at="0 -.05 0" bevelTop=".1" color="#778"/></Model>)");
    // All 1,600 tiles go into one batch. They lie 2 apart and are 1.96 wide, which leaves a thin
    // gap between them.
    auto& floor = world.Create("Floor").Add<StaticBatch>();
    for (int x = -20; x < 20; ++x)
        for (int z = -20; z < 20; ++z) floor.Add("Tile", glm::translate(Mat4(1), Vec3(x, 0, z) * 2.0f));

    GameObject& camera = world.Create("Camera");
    camera.transform.SetLocal({0, 19, -16}, Euler({50, 0, 0}), Vec3(1));
    camera.Add<Camera>();
    for (int index = 0; index < 40; ++index) {
        GameObject& enemy = world.Create("Enemy");
        // Five columns by eight rows, 2 apart: index 7 lands at x = (2 - 2) * 2 = 0 and z = (1 -
        // 3) * 2 = -4. The heading differs from one to the next by 50 degrees.
        enemy.transform.SetLocal(Vec3(index % 5 - 2, 0, index / 5 - 3) * 2.0f, Turn(static_cast<float>(index * 50)),
                                 Vec3(1));
        enemy.Add<ModelRenderer>().SetModel("Samples/Imp");
        enemy.Add<Animator>().Play("Run");
    }
    for (int index = 0; index < 5; ++index)
        world.Instantiate("Samples/EruptionTemplate", Vec3(index % 2 * 4 - 2, 0, index * 3 - 6));
}

/// Forty running creatures on a tiled floor, among five large effects at their height.
const bench::Measurement CROWD_FRAME("crowd_frame", [](bench::Figures& figures) {
    EnsureGraphicsContext();
    World world;
    world.resources.AddFolder(InstallFolder() / "fixtures");
    InstallEngine(world);
    BuildCrowd(world);
    // The 15 ticks are more than a measurement: they move the world on by a quarter of a second,
    // and the frames drawn below show what they leave.
    figures["crowd_undrawn_frame_ms"] = bench::MedianMilliseconds(15, [&] { world.Tick(FRAME_SECONDS); });

    RenderTarget target(bench::SCREEN);
    auto& renderer = world.Get<Renderer>();
    figures["crowd_frame_ms"] = bench::MedianMilliseconds(RUNS, [&] {
        renderer.DrawFrame(target);
        // Part of the timed work, so that the figure covers the pixels and not just the handing
        // over of commands.
        FinishDrawing();
    });
    figures["crowd_draw_calls"] = renderer.Stats().drawCalls;
    figures["crowd_triangles"] = renderer.Stats().triangles;
});

}  // namespace
