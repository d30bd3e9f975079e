#pragma once

#include "engine/core/random.h"

namespace zorvi::ZorviUtil {

/// Draws an integer in [0, 100): never true for 0, always for 100.
inline bool IsHit(engine::Random& random, int percent) {
    return random.Range(0, 100) < percent;
}

/// Draws a float in [0, 100].
inline bool IsHit(engine::Random& random, float percent) {
    return random.Range(0.0f, 100.0f) < percent;
}

template <class Items>
void ShuffleArray(engine::Random& random, Items& items) {
    random.Shuffle(items);
}

}  // namespace zorvi::ZorviUtil
