/*
 * Draws two scenes into an offscreen target, a widget gallery and a crowd of 40 labelled bars, and
 * records three times for each. MeasureDrawing builds a new world per scene, so the second does
 * not inherit the objects of the first.
 */
#include "bench.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/gpu/draw_state.h"
#include "engine/render/renderer.h"

namespace bench {
namespace {

using namespace engine;

// Five bars to a row and eight rows, two units apart: bar 7 has x = 7 % 5 * 2 - 4 = 0 and y = 1 *
// 2 - 8 = -6.
constexpr const char* CROWD = R"(<Template>
  <Camera name="Eye" position="0 0 -30"/>
  <Repeat count="40" index="i">
    <Canvas name="Bar" space="Pinned" size="160 24" position="${i % 5 * 2 - 4} ${floor(i / 5) * 2 - 8} 0">
      <Object name="Health" template="Prefabs/Kit/Bar" size="fill" value="0.6"/>
      <Text name="Name" text="Cave Goblin" fontSize="26" size="200 40" at="0 34" outline="2"/>
    </Canvas>
  </Repeat>
</Template>)";

void MeasureDrawing(Figures& figures, const std::string& name, std::string_view path) {
    EnsureGraphicsContext();
    World world;
    InstallEngine(world);
    world.resources.AddFolder(InstallFolder() / "fixtures");
    world.resources.AddText("Crowd.xml", CROWD);
    world.Instantiate(path);

    RenderTarget target({540, 960});
    const auto draw = [&] {
        world.Get<Renderer>().DrawFrame(target);
        FinishDrawing();
    };
    // This must be the first draw of the world, or the cost of a first frame would be missed.
    figures[name + "_first_frame_ms"] = Milliseconds(draw);
    figures[name + "_frame_ms"] = MedianMilliseconds(40, draw);
    // Ticks only, with no drawing and no input between them.
    figures[name + "_idle_tick_ms"] = MedianMilliseconds(200, [&] { world.Tick(1.0f / 60); });
}

const Measurement WIDGETS("widgets", [](Figures& figures) {
    MeasureDrawing(figures, "widgets_dialog", "Widgets/Gallery");
    MeasureDrawing(figures, "widgets_40_bars", "Crowd");
});

}  // namespace
}  // namespace bench
