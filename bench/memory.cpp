/*
 * Sets the peak memory of this process after a long fight against that of a bare window program.
 * PeakOfFight plays in this very process, so its peak includes whatever ran here earlier.
 */
#include "engine/audio/audio.h"
#include "heaviest_fight.h"
#include "process.h"
#include "screen.h"

namespace bench {
namespace {

using namespace playtest;

constexpr int VOLLEYS = 3;
constexpr int FRAMES_BETWEEN_DRAWINGS = 6;
constexpr int BARE_LAUNCHES = 3;

/// With sound, and by way of the title and the town, whose leftovers a player's process holds too.
double PeakOfFight() {
    Screen screen;
    HeaviestFight fight;
    World& world = fight.range.GetWorld();
    world.Get<Audio>().SetOutput(OpenSpeakers());
    for (const char* scene : {"scene TopScene", "scene HomeScene"}) {
        fight.range.Play(scene);
        fight.range.Play("wait 1");
        screen.Show(world);
    }
    // Stage puts its enemies into the current scene, so the dungeon has to be entered again first.
    fight.range.Enter();
    fight.Stage();
    for (int frame = 0; frame < VOLLEYS * HeaviestFight::FRAMES_OF_A_VOLLEY; ++frame) {
        fight.RunFrame();
        // Draws frames 0, 6, 12 and so on, 90 of the 540.
        if (frame % FRAMES_BETWEEN_DRAWINGS == 0) screen.Show(world);
    }
    return PeakResidentMegabytes();
}

}  // namespace

Figures MeasureMemory() {
    std::vector<double> bare;
    for (int launch = 0; launch < BARE_LAUNCHES; ++launch)
        bare.push_back(LaunchUntilFrame("bare_window", 1).peakMegabytes);
    const double peak = PeakOfFight();
    // 300 MB over a bare 50 MB would give 6.
    return {{"memory_mb", peak}, {"memory_bare_mb", Median(bare)}, {"memory_ratio", peak / Median(bare)}};
}

}  // namespace bench
