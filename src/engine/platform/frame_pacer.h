#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace engine {

/// Keeps a loop to a frame rate by sleeping.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers the seconds since the last one began.
    float Wait(int framesPerSecond) {
        // Counted from when the last frame was due, so that oversleeping does not add up; a late frame is not made up.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due;
};

}  // namespace engine
