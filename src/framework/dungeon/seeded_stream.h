#pragma once

#include <cstdint>
#include <string_view>

namespace framework {

/// The generator's own random numbers (SplitMix64). Saves hold floor seeds, so the sequence is fixed for good and
/// is the same on every machine.
class SeededStream {
public:
    explicit SeededStream(uint64_t seed) : state(seed) {}

    /// A stream that depends only on this one's position and the key. Drawing from it leaves this one alone.
    SeededStream Fork(uint64_t key) const { return SeededStream(SeededStream(state ^ Mix(key)).Next()); }

    SeededStream Fork(std::string_view key) const {
        uint64_t hash = 0;
        for (const char letter : key) hash = Mix(hash + static_cast<unsigned char>(letter));
        return Fork(hash);
    }

    /// In [min, max], both included.
    int Between(int min, int max) { return min + static_cast<int>(Next() % static_cast<uint64_t>(max - min + 1)); }

    /// In [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) / 16777216.0f; }

    float Range(float min, float max) { return min + (max - min) * Unit(); }
    bool Chance(float probability) { return Unit() < probability; }

private:
    static uint64_t Mix(uint64_t value) {
        value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
        value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
        return value ^ (value >> 31);
    }

    uint64_t Next() { return Mix(state += 0x9E3779B97F4A7C15); }

    uint64_t state;
};

}  // namespace framework
