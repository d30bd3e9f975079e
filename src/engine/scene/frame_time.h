#pragma once

#include <cstdint>

namespace engine {

/// The frame clock, in seconds. Game time runs at `scale`; real time does not stop.
struct Time {
    static constexpr float STEP = 0.02f;
    /// A longer frame counts as this long, so that a hitch does not become a leap.
    static constexpr float LONGEST_FRAME = 0.1f;

    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    /// As realNow, but with long frames counted in full: what a wall clock would say.
    double sinceStart = 0;
    int64_t frame = 0;
    /// Game time that no physics step has consumed yet; below STEP once the frame's steps have run.
    float unstepped = 0;
    bool inPhysicsStep = false;
};

}  // namespace engine
