/*
 * Times a frame of a world in which a ring of bodies pushes against a ring of walls and slides
 * along it. FrameMilliseconds builds both rings, and each Pacer then moves its own body once per
 * update.
 */
#include "bench.h"
#include "engine/physics/physics.h"
#include "support/test_world.h"

namespace {

using namespace engine;

/// Leans on the walls of a ring with its weapon out: the worst that a fighter asks of the physics.
struct Pacer : Component {
    void OnUpdate() override {
        const Vec3 feet = GetTransform().Position();
        // Sixty degrees off the way outward: half of the 0.1 step presses on the wall and about
        // 0.087 runs along it.
        const Vec3 travel = Turn(60) * Normalized(feet) * 0.1f;
        GetTransform().Translate(GetWorld().Get<Physics>().MoveAndSlide(feet, 0.5f, travel, walls).moved);
    }

    LayerMask walls;
};

double FrameMilliseconds(int count) {
    support::TestWorld world;
    // The ring grows with the crowd, so bodies start about 1.57 apart whether there are 40 or 160.
    const float radius = static_cast<float>(count) * 0.25f;
    // 24 walls. For 160 bodies their centres are about 11 apart, so a width of 12 still closes the
    // ring; a much larger crowd would open gaps.
    for (float heading = 0; heading < 360; heading += 15) {
        GameObject& wall = world.Build(R"(<Template layer="Obstacles"><BoxCollider size="12 8 3"/></Template>)");
        wall.transform.SetLocal(Turn(heading) * FORWARD * (radius + 2), Turn(heading), Vec3(1));
    }
    for (int index = 0; index < count; ++index) {
        GameObject& body = world.Build(R"(
            <Template layer="Enemies">
              <CapsuleCollider center="0 1 0"/>
              <BoxCollider name="Blade" layer="Attacks" isTrigger="true" touches="Enemies Obstacles" size="2" center="0 1 1"/>
            </Template>)");
        body.transform.SetPosition(Turn(360.0f * static_cast<float>(index) / static_cast<float>(count)) * FORWARD *
                                   radius);
        body.Add<Pacer>().walls = world.layers.Mask("Obstacles");
    }
    // Each sample spans 30 frames, hence the division.
    return bench::MedianMilliseconds(20, [&] { world.RunFrames(30); }) / 30;
}

const bench::Measurement PHYSICS_CROWD("physics_crowd", [](bench::Figures& figures) {
    figures["physics_40_ms"] = FrameMilliseconds(40);
    figures["physics_160_ms"] = FrameMilliseconds(160);
});

}  // namespace
