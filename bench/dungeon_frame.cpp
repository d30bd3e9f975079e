/*
 * Stages a late dungeon floor with its enemies gathered round the hero, and times the drawing of
 * it. StageHeaviestFight enters the scene by script and then rearranges what it finds there. The
 * measurement alternates game frames with timed drawings, and at last draws the standing scene
 * with and without parts of the HUD to find what these cost.
 */
#include <sstream>

#include "bench.h"
#include "engine/platform/window.h"
#include "engine/render/gpu/draw_state.h"
#include "engine/render/renderer.h"
#include "runtime/level/zorvi_level_manager.h"
#include "support/playtest/script.h"

namespace playtest {
namespace {

// The size that the bare frame is drawn at too, without which the two times could not be compared.
constexpr glm::ivec2 SCREEN{540, 960};
constexpr int FRAMES = 180;

/// A late floor whose every enemy stands around a hero who cannot fall, with all buttons in use.
void StageHeaviestFight(Session& session) {
    std::ostringstream output;
    Script script(session, output);
    // The hero is outfitted before the scene line enters the dungeon. The lookups below use the
    // level manager and the spawner directly, so they have to come after these commands.
    for (const char* line : {"given hero", "given level 200", "given equipped 2100000", "given item 1000000 9",
                             "given shortcut 1000000 0", "given skill 505000 1 0", "given skill 505010 1 1",
                             "given skill 506000 1 2", "given skill 518010 1 3", "given skill 519000 1 4",
                             "given departure 1400000 24", "scene DungeonScene", "until ButtonPause", "wait 1.1"})
        script.Execute(line);
    World& world = session.GetWorld();
    ZorviCharacter& hero = *world.FindComponent<ZorviLevelManager>()->PlayerZorviCharacter();
    hero.StatusManager().SetAddition(StatusType::MaxHP, 10'000'000);
    hero.StatusManager().FullRecovery();
    for (const ZorviCharacter* enemy : world.Find("EnemySpawner")->GetAllInChildren<ZorviCharacter>()) {
        const Vec3 offset = Turn(world.random.Range(0.0f, 360.0f)) * FORWARD * world.random.Range(2.0f, 5.0f);
        enemy->GetTransform().SetPosition(hero.GetTransform().Position() + offset);
    }
    // Nothing here releases the key, so it stays down through the measured frames as well.
    world.input.SetKey(Key::J, true);
    session.Run(3);
}

/// To be set beside bare_frame_ms.
const bench::Measurement DUNGEON_FRAME("dungeon_frame", [](bench::Figures& figures) {
    EnsureGraphicsContext();
    Session session({.size = SCREEN});
    StageHeaviestFight(session);
    RenderTarget target(SCREEN);
    auto& renderer = session.GetWorld().Get<Renderer>();
    const auto draw = [&] {
        renderer.DrawFrame(target);
        FinishDrawing();
    };

    std::vector<double> times, calls;
    for (int frame = 0; frame < FRAMES; ++frame) {
        // The game's step stays outside the timed part.
        session.RunFrame();
        times.push_back(bench::Milliseconds(draw));
        calls.push_back(renderer.Stats().drawCalls);
    }
    figures["dungeon_frame_ms"] = bench::Percentile(times, 50);
    // Draw calls are the highest of the 180 frames, whereas the triangles are read after the last
    // one.
    figures["dungeon_most_draw_calls"] = std::ranges::max(calls);
    figures["dungeon_triangles"] = renderer.Stats().triangles;

    const double withHud = bench::MedianMilliseconds(40, draw);
    // No game frame runs between the two medians, so they differ only by the hidden objects and by
    // noise: 9 ms with them and 7 ms without make 2 ms. Noise can push a tiny difference below
    // zero.
    for (const char* name : {"DungeonSceneManager", "PlayerInfoArea"}) session.GetWorld().Find(name)->SetActive(false);
    figures["dungeon_hud_ms"] = withHud - bench::MedianMilliseconds(40, draw);
});

}  // namespace
}  // namespace playtest
