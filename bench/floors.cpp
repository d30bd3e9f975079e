#include <sstream>

#include "process.h"
#include "runtime/level/zorvi_level_manager.h"
#include "screen.h"
#include "support/playtest/script.h"

namespace bench {
namespace {

using namespace playtest;

constexpr int EARLY_FLOOR = 10;
constexpr int LAST_FLOOR = 200;

/// Goes through the campaign's floors in order, boss stages included, and leaves each as soon as it has been seen.
class Descent {
public:
    Descent() { script.Execute("given hero"); }

    /// Answers how long the frame took in which the floor was built with its minimap and enemies, merged and drawn.
    double NextFloor() {
        Leave();
        Await([&] { return !Level().CurrentFloor(); });
        double milliseconds = 0;
        while (!Level().CurrentFloor()) milliseconds = Milliseconds([&] { session.RunFrame(); });
        milliseconds += Milliseconds([&] { screen.Show(session.GetWorld()); });

        script.Execute("until ButtonPause");
        screen.Show(session.GetWorld());
        return milliseconds;
    }

private:
    void Leave() {
        if (dungeon > 0 && !Level().Hero().DungeonManager.CurrentDungeonInfo().IsFinalLevel())
            return script.Execute("warp Portal");
        script.Execute(fmt::format("given departure {}00000", ++dungeon));
        script.Execute("scene DungeonScene");
    }

    void Await(const std::function<bool()>& done) {
        if (!session.RunUntil(done)) throw Failure("the floor never changed");
    }

    ZorviLevelManager& Level() { return session.GetWorld().Find("ZorviLevelManager")->Require<ZorviLevelManager>(); }

    Screen screen;
    Session session{{.size = SCREEN}};
    std::ostringstream answers;
    Script script{session, answers};
    int dungeon = 0;
};

}  // namespace

Figures MeasureFloors() {
    Descent descent;
    std::vector<double> times;
    double earlyMegabytes = 0;
    for (int floor = 1; floor <= LAST_FLOOR; ++floor) {
        times.push_back(descent.NextFloor());
        if (floor == EARLY_FLOOR) earlyMegabytes = ResidentMegabytes();
    }
    return {{"floor_build_ms", Median(times)},
            {"floor_build_p95_ms", Percentile(times, 95)},
            {"memory_growth_mb", ResidentMegabytes() - earlyMegabytes}};
}

}  // namespace bench
