#include "bench.h"
#include "full_slots.h"
#include "process.h"
#include "support/playtest/player.h"

namespace bench {
namespace {

using namespace playtest;

constexpr int LAUNCHES = 9;

/// The title is covered until the version check has ended. The game does not show the first frame that it runs.
int FirstFrameOfTitle(Session& session) {
    if (!session.RunUntil([&] { return !Player(session).Find("ImageInitScreen"); }))
        throw Failure("the title never showed");
    return std::max(static_cast<int>(session.GetWorld().time.frame) - 1, 1);
}

}  // namespace

/// A returning player's start. The two programs take turns, so that a busy machine slows both alike.
Figures MeasureStart() {
    Session session;
    const int titleFrame = FirstFrameOfTitle(session);
    FillSlots(session.Game());
    session.Kill();
    setenv("ZORVI_DATA_DIR", session.device.dataFolder.c_str(), 1);

    std::vector<double> bare, game;
    for (int launch = 0; launch < LAUNCHES; ++launch) {
        bare.push_back(LaunchUntilFrame("bare_window", 1).milliseconds);
        game.push_back(LaunchUntilFrame("zorvi", titleFrame).milliseconds);
    }
    return {{"start_ms", Median(game)}, {"start_bare_ms", Median(bare)}, {"start_ratio", Median(game) / Median(bare)}};
}

}  // namespace bench
