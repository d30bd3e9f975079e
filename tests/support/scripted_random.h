#pragma once

#include <deque>

#include "engine/core/random.h"

namespace support {

/// Gives the values in `draws` first, whatever range is asked for, and then seeded ones.
class ScriptedRandom : public engine::Random {
public:
    int Range(int min, int max) override { return draws.empty() ? Random::Range(min, max) : static_cast<int>(Take()); }
    float Range(float min, float max) override { return draws.empty() ? Random::Range(min, max) : Take(); }

    std::deque<float> draws;

private:
    float Take() {
        const float draw = draws.front();
        draws.pop_front();
        return draw;
    }
};

}  // namespace support
