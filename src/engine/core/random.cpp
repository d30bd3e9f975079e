/*
 * Hashes a stepped 64-bit state into draws, which both ranges scale to their bounds.
 */
#include "engine/core/random.h"

namespace engine {

// SplitMix64: neighbouring seeds give unrelated streams.
uint32_t Random::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the span can exceed an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    // A draw of 0x80000000 with span 10 gives 5.
    return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

float Random::Range(float min, float max) {
    // A float holds 24 bits exactly, so `max` can be reached.
    constexpr float LARGEST_DRAW = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() >> 8) / LARGEST_DRAW);
}

}  // namespace engine
