/*
 * Measures the heaviest fight with drawing and without it, and merges the figures. MeasureFrames
 * times game step and drawing together, but only in the busy stretch of each volley, while
 * MeasureLogic compares the usual crowd with a larger one. Wall-clock time tells what a frame
 * takes, and the thread's own time leaves out the waiting.
 */
#include "bare_frame.h"
#include "heaviest_fight.h"
#include "screen.h"

namespace bench {
namespace {

constexpr int VOLLEYS = 6;
constexpr int FRAMES = VOLLEYS * HeaviestFight::FRAMES_OF_A_VOLLEY;

/// Bare frames are drawn in between, so that a busy machine slows both alike.
Figures MeasureFrames() {
    // BareFrame needs a graphics context when it is built, so the screen comes first.
    Screen screen;
    BareFrame bare;
    HeaviestFight fight;
    fight.Stage();
    std::vector<double> frameTimes, drawingTimes, bareTimes;
    engine::DrawStats most;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const double logic = Milliseconds([&] { fight.RunFrame(); });
        // Asks about the frame just run, so it has to follow RunFrame. It lets through the first
        // 60 frames of every 180, which makes 360 samples out of 1,080 frames.
        if (!fight.IsAtItsBusiest()) continue;
        engine::DrawStats stats;
        const double drawingStart = ThreadMilliseconds();
        frameTimes.push_back(logic + Milliseconds([&] { stats = screen.Show(fight.range.GetWorld()); }));
        drawingTimes.push_back(ThreadMilliseconds() - drawingStart);
        bareTimes.push_back(Milliseconds([&] { bare.Draw(); }));
        // The two maxima are kept apart and may come from different frames.
        most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
        most.triangles = std::max(most.triangles, stats.triangles);
    }
    return {{"frame_ms", Median(frameTimes)},
            {"frame_bare_ms", Median(bareTimes)},
            {"frame_drawing_cpu_ms", Median(drawingTimes)},
            {"frame_ratio", Median(frameTimes) / Median(bareTimes)},
            {"draw_calls", most.drawCalls},
            {"triangles", most.triangles}};
}

/// The two crowds take turns, a volley each. Physics runs in only five frames of six, so the ratio is one of sums.
Figures MeasureLogic() {
    HeaviestFight usual, crowded;
    usual.Stage();
    // 160 enemies against 40.
    crowded.Stage(4 * HeaviestFight::ENEMIES);
    std::vector<double> times, workTimes, ratios;
    for (int volley = 0; volley < VOLLEYS; ++volley) {
        const double start = ThreadMilliseconds();
        for (int frame = 0; frame < HeaviestFight::FRAMES_OF_A_VOLLEY; ++frame) {
            const double frameStart = ThreadMilliseconds();
            times.push_back(Milliseconds([&] { usual.RunFrame(); }));
            workTimes.push_back(ThreadMilliseconds() - frameStart);
        }
        const double middle = ThreadMilliseconds();
        for (int frame = 0; frame < HeaviestFight::FRAMES_OF_A_VOLLEY; ++frame) crowded.RunFrame();
        // Thread time of the crowded volley over that of the usual one: 900 ms over 300 ms gives
        // 3. Of the six ratios, Median takes the third smallest, as 5 * 50 / 100 is cut down to
        // index 2.
        ratios.push_back((ThreadMilliseconds() - middle) / (middle - start));
    }
    return {{"logic_median_ms", Median(times)},
            {"logic_p99_ms", Percentile(times, 99)},
            {"logic_p99_cpu_ms", Percentile(workTimes, 99)},
            {"crowd_ratio", Median(ratios)}};
}

}  // namespace

Figures MeasureFight() {
    Figures figures = MeasureFrames();
    // On equal keys merge would keep the first figure, but the two sets share none.
    figures.merge(MeasureLogic());
    return figures;
}

}  // namespace bench
