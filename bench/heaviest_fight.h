#pragma once

#include "bench.h"
#include "support/skill_range.h"

namespace bench {

/// A late floor under the real HUD. The last dungeon's five kinds of enemy crowd round a hero who cannot fall, and who
/// casts five skills at once every few seconds.
class HeaviestFight {
public:
    static constexpr int ENEMIES = 40;
    static constexpr int FRAMES_OF_A_VOLLEY = 180;
    /// From a volley's start: the second for which all five skills show.
    static constexpr int BUSIEST_FRAMES = 60;

    playtest::SkillRange range{{.size = SCREEN}, "1400000 24"};

    void Stage(int enemies = ENEMIES);
    void RunFrame();
    /// Of the frame last run.
    bool IsAtItsBusiest() const { return (frames - 1) % FRAMES_OF_A_VOLLEY < BUSIEST_FRAMES; }

private:
    void CastAll();

    engine::Ref<zorvi::ZorviCharacter> body;
    int frames = 0;
};

}  // namespace bench
