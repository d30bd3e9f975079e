#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A seeded source that gives the same draws on every machine. Tests override the two ranges to script them.
class Random {
public:
    explicit Random(uint64_t seed = 0) : state(seed) {}
    Random(const Random&) = default;
    Random& operator=(const Random&) = default;
    virtual ~Random() = default;

    uint32_t Next();

    /// In [min, max); `min` when that is empty.
    virtual int Range(int min, int max);

    /// In [min, max].
    virtual float Range(float min, float max);

    float Value() { return Range(0.0f, 1.0f); }
    bool Chance(float probability) { return probability >= 1 || Value() < probability; }

    /// `items` must not be empty.
    template <class Items>
    auto& Pick(Items& items) {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int left = static_cast<int>(std::size(items)); left > 1; --left)
            std::swap(items[left - 1], items[Range(0, left)]);
    }

private:
    uint64_t state;
};

}  // namespace engine
