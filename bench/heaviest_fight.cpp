#include "bare_frame.h"
#include "bench.h"
#include "engine/platform/window.h"
#include "engine/render/gpu/draw_state.h"
#include "engine/render/renderer.h"
#include "support/skill_range.h"

namespace bench {
namespace {

using namespace playtest;

constexpr int ENEMIES = 40;
constexpr int VOLLEYS = 6;
/// The frames of a volley that are drawn: the second for which all five skills show.
constexpr int DRAWN_FRAMES = 60;
constexpr float VOLLEY_SECONDS = 3;
/// The largest of each kind: a sphere, a storm, a wall, a pillar and a ball.
constexpr const char* SKILLS[] = {"513020", "516020", "515000", "517010", "512010"};

/// The last dungeon's five kinds of enemy crowd round a hero who cannot fall.
void Stage(SkillRange& range) {
    for (int slot = 0; slot < std::ssize(SKILLS); ++slot) range.Ready(SKILLS[slot], 10, slot);
    range.Status().SetAddition(StatusType::Matk, 2000);
    range.Status().SetAddition(StatusType::MaxHP, 100'000'000);
    range.Status().FullRecovery();
    Random& random = range.GetWorld().random;
    for (int index = 0; index < ENEMIES; ++index) {
        const Vec3 offset = Turn(random.Range(0.0f, 360.0f)) * FORWARD * random.Range(2.0f, 4.5f);
        range.Spawn(offset, fmt::format("1140{}0", index % 5), true);
    }
    range.session.Run(3);
}

/// In one frame, which no player could do.
void CastAll(SkillRange& range) {
    float coolDown = 0;
    for (const char* id : SKILLS)
        range.Body().ExecuteSkill(*range.Hero().SkillManager.GetSkillInfo(id), true, coolDown);
}

/// Five skills at once among forty enemies, on a real floor under the real HUD. Bare frames are drawn in between, so
/// that the ratio holds on a busy machine.
const Measurement HEAVIEST_FIGHT("heaviest_fight", [](Figures& figures) {
    EnsureGraphicsContext();
    SkillRange range({.size = SCREEN}, "1400000 24");
    Stage(range);
    BareFrame bare;
    RenderTarget target(SCREEN);
    auto& renderer = range.GetWorld().Get<Renderer>();
    const auto draw = [&] {
        renderer.DrawFrame(target);
        FinishDrawing();
    };

    std::vector<double> logicTimes, drawTimes, bareTimes, calls, triangles;
    for (int volley = 0; volley < VOLLEYS; ++volley) {
        for (int frame = 0; frame < VOLLEY_SECONDS / Session::FRAME; ++frame) {
            logicTimes.push_back(Milliseconds([&] {
                if (frame == 0) CastAll(range);
                range.session.RunFrame();
            }));
            if (frame >= DRAWN_FRAMES) continue;
            drawTimes.push_back(Milliseconds(draw));
            bareTimes.push_back(Milliseconds([&] { bare.Draw(); }));
            calls.push_back(renderer.Stats().drawCalls);
            triangles.push_back(renderer.Stats().triangles);
        }
    }
    figures["frame_ms"] = Percentile(drawTimes, 50);
    figures["frame_ratio"] = Percentile(drawTimes, 50) / Percentile(bareTimes, 50);
    figures["draw_calls"] = std::ranges::max(calls);
    figures["triangles"] = std::ranges::max(triangles);
    figures["logic_p99_ms"] = Percentile(logicTimes, 99);
});

}  // namespace
}  // namespace bench
